#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs with apt-get every Debian package the hero calculator needs to be
# built, tested and run: compiler, CMake, GoogleTest, CLI11, Qt 6, fonts,
# sanitizer and fuzzing runtimes. Installs only what is missing; quick and
# silent when everything is there. Run as root (or a user with sudo).
set -euo pipefail

# ---- The project's packages: keep every package the project needs here, ----
# ---- one a line, so that additions never collide. ----
PACKAGES=(
  build-essential
  cmake
  ninja-build
  pkg-config
  googletest
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libcli11-dev
  libmpfr-dev
  libgmp-dev
  nlohmann-json3-dev
  qt6-base-dev
  libfontconfig-dev
  libxcb1-dev
  qt6-base-dev-tools
  qt6-qpa-plugins
  libgl-dev
  fonts-noto-cjk
  fonts-wqy-microhei
  fonts-arphic-uming
  qt6-translations-l10n
  xvfb
  xauth
  openbox
  x11-utils
  clang
  clang-format
  libclang-rt-14-dev
  python3
  golang-github-mozillazg-go-pinyin-dev
  valgrind
  locales
  dpkg-dev
  desktop-file-utils
  appstream
  librsvg2-bin
  emscripten
  node-acorn
  nodejs
  chromium
  chromium-driver
  python3-selenium
  pngquant
  binutils
  g++-aarch64-linux-gnu
  qemu-user
  g++-mingw-w64-x86-64
  wine
  wine64
  xdotool
  msitools
  wixl
)
# ----------------------------------------------------------------------------

missing_packages() {
  local package status
  for package in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "installed" ]]; then
      echo "$package"
    fi
  done
}

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "setup.sh: packages are missing and this is neither root nor a user with sudo: $*" >&2
    exit 1
  fi
}

mapfile -t missing < <(missing_packages)
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "setup.sh: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
