#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calculator's one-file page with Emscripten in build/web/ (the
# wasm preset) and prints its path: build/web/dotacalc.html, which works
# opened from disk.
#
#     web.sh [BUILD_DIR]
#
# BUILD_DIR puts the same build elsewhere (scripts/release.sh builds in
# build-release-web/, beside a build/web/ in use): BUILD_DIR/dotacalc.html.
# Installs missing packages first (scripts/setup.sh); the page's npm packages
# come from web/package-lock.json (npm ci, run by the build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
# Debian's nodejs comes without npm, which is a package of its own there; a
# node installed from elsewhere usually brings its npm along.
if ! command -v npm >/dev/null; then
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q npm >&2
fi

build_dir=${1:-build/web}
cmake --preset wasm -B "$build_dir" >&2
cmake --build "$build_dir" -j2 >&2
echo "$(realpath "$build_dir")/dotacalc.html"
