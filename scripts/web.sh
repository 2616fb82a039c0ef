#!/usr/bin/env bash
# Builds the calculator's one-file page with Emscripten in build/web/ and
# prints its path: build/web/dotacalc.html, which works opened from disk.
# Installs missing packages first (scripts/setup.sh); the page's npm packages
# come from web/package-lock.json (npm ci).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh

build=build/web
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
fi
cmake --build "$build" -j2 >&2
echo "$PWD/$build/dotacalc.html"
