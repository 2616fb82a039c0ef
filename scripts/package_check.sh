#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as a distribution would and checks it on this
# machine: scripts/package.sh builds the two programs with
# -DBUILD_TESTING=OFF in build-package/ (proving no test library is needed)
# and makes dotacalc_<version>_<arch>.deb, apt-get installs it, the installed
# programs and desktop data are checked, and the package is removed again,
# also when a check fails. Needs root (or sudo), like setup.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  else
    sudo "$@"
  fi
}
apt_get() {
  # Waits for another apt or dpkg instead of failing on its lock.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}
fail() {
  echo "package_check.sh: $*" >&2
  exit 1
}

# The web page goes in when its build (scripts/web.sh) has made it; the
# package preset names it.
web_page=build/web/dotacalc.html

echo "== package_check.sh: build without tests, cpack -G DEB (build-package/)"
deb=$(bash scripts/package.sh)
# The test libraries cannot even be looked for: asking for one fails.
if grep -E '^(MPFR_LIBRARY|GMP_LIBRARY|DOTACALC_PYTHON3|DESKTOP_FILE_VALIDATE|APPSTREAMCLI)[:=]' \
     build-package/CMakeCache.txt; then
  fail "a build without tests looked for a test tool or library (above)"
fi
package_version=$(dpkg-deb --field "$deb" Version)
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 qt6-qpa-plugins fonts-wqy-microhei fonts-arphic-uming; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library"
done

echo "== package_check.sh: install, check, remove"
remove_package() {
  if dpkg-query -W -f='${db:Status-Status}' dotacalc 2>/dev/null | grep -qx installed; then
    apt_get purge dotacalc >/dev/null
  fi
}
trap remove_package EXIT
apt_get install "$deb"

mapfile -t files < <(dpkg-query -L dotacalc)
for path in "${files[@]}"; do
  [[ $path == /usr || $path == /usr/* ]] || fail "installed outside /usr: $path"
done
for path in /usr/bin/dotacalc /usr/bin/dotacalc-cli /usr/share/applications/dotacalc.desktop \
            /usr/share/metainfo/org.dotacalc.dotacalc.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/dotacalc.svg \
            /usr/share/icons/hicolor/48x48/apps/dotacalc.png \
            /usr/share/man/man1/dotacalc.1.gz /usr/share/man/man1/dotacalc-cli.1.gz \
            /usr/share/bash-completion/completions/dotacalc-cli /usr/share/doc/dotacalc/copyright; do
  [[ -f $path ]] || fail "not installed: $path"
done
if [[ -f $web_page && ! -f /usr/share/dotacalc/dotacalc.html ]]; then
  fail "not installed: /usr/share/dotacalc/dotacalc.html (the page $web_page exists)"
fi
# The copyright file names the code compiled into dotacalc-cli, and into
# the page when the package carries it, each licence under its heading.
licensed=(CLI11 "JSON for Modern C++ (nlohmann/json)")
[[ -f /usr/share/dotacalc/dotacalc.html ]] && licensed+=(uPlot Emscripten)
head -1 /usr/share/doc/dotacalc/copyright | grep -qx 'MIT License' ||
  fail "the copyright file does not open with the calculator's licence"
for name in "${licensed[@]}"; do
  grep -qF -- "- $name " /usr/share/doc/dotacalc/copyright ||
    fail "the copyright file does not name $name"
done
if ldd /usr/bin/dotacalc /usr/bin/dotacalc-cli | grep 'not found'; then
  fail "an installed program lacks a library (above)"
fi

# Both programs answer --version without a display.
for program in dotacalc dotacalc-cli; do
  version=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
  [[ $version == "$program $package_version" ]] || fail "installed $program --version printed: $version"
done
report=$(cd / && dotacalc-cli --level=6)
expected='-------------------------------
6等级时英雄
力量:27+0
敏捷:23+0
智力:35+0
攻击力:57～69+0
Hp:663
Mp:455
护甲:2.22+0
护甲减少伤害:11.8%
攻击速度:1.22
移动速度:295
生命回复速度:1.06
魔法回复速度:1.41
魔法抗性:25.0%'
[[ $report == "$expected" ]] || fail "installed dotacalc-cli --level=6 printed: $report"

desktop-file-validate /usr/share/applications/dotacalc.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.dotacalc.dotacalc.metainfo.xml

trap - EXIT
apt_get purge dotacalc
for path in "${files[@]}"; do
  [[ -d $path || ! -e $path ]] || fail "left behind after removal: $path"
done
echo "package_check.sh: $deb builds, installs, runs, validates and removes cleanly"
