#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calculator's one-file page with Emscripten in build/web/ and
# prints its path: build/web/dotacalc.html, which works opened from disk.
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

build=build/web
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
fi
cmake --build "$build" -j2 >&2
echo "$PWD/$build/dotacalc.html"
