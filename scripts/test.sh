#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the whole project and runs every test: first the licence
# identifiers of the file headers and the layout of the C++ files
# (clang-format), then the full build in build/ (core,
# window, command-line tool, their tests, benchmarks) and the window with
# huge texts on an X display (Xvfb), then the web page in
# headless Chromium (build/web/), then the Debian package (build-package/:
# built, installed, checked, removed), then the core and the command-line
# tool with the software Extended (build-soft/), each
# fuzz target for a bounded time (clang, build-fuzz/), the reports of the
# software backend and of the AArch64 (qemu) and Windows (wine) builds of
# dotacalc-cli compared with build/'s (scripts/extended_builds.sh), the
# release built from a clean clone and checked (scripts/release_check.sh:
# build-release-check/), then the core and its
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, with
# assertions, in build-asan/. Each build is a preset of CMakePresets.json
# (dev, soft, fuzz, asan; package and wasm in the scripts called). Installs
# missing packages first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh

echo "== test.sh: licence identifiers in the file headers"
bash scripts/spdx.sh --check

echo "== test.sh: the layout of every C++ file (clang-format)"
bash scripts/format.sh --check

echo "== test.sh: full build and tests (build/)"
export QT_QPA_PLATFORM=offscreen
cmake --preset dev
cmake --build --preset dev -j2
ctest --preset dev -j2
bash scripts/xvfb_test.sh
bash scripts/window_manager_test.sh build

# The page before the package, so that the package carries it.
bash scripts/web_test.sh

bash scripts/package_check.sh

# The core and the command-line tool again, computing Extended in integer
# code: the same tests, so the same report bytes as the x87 build.
echo "== test.sh: software Extended, core and command-line tool (build-soft/)"
cmake --preset soft
cmake --build --preset soft -j2
ctest --preset soft -j2

# Each fuzz target for a bounded time; DOTACALC_FUZZ_SECONDS sets how long.
fuzz_seconds=${DOTACALC_FUZZ_SECONDS:-60}
echo "== test.sh: fuzz pass, each target ${fuzz_seconds}s (build-fuzz/)"
cmake --preset fuzz
cmake --build --preset fuzz -j2
bash fuzz/run_fuzzers.sh build-fuzz "$fuzz_seconds"

bash scripts/extended_builds.sh

# The release built from a clean clone of the last commit, and each of its
# downloads proven: the zipped Windows tool under wine, the web app offline.
bash scripts/release_check.sh

echo "== test.sh: sanitizer pass, core only (build-asan/)"
# Assertions kept (no NDEBUG), so the number functions' precondition checks
# and the tests that misuse them run here too; the test preset sets the
# sanitizers' options (halt on the first error, leaks detected).
cmake --preset asan
cmake --build --preset asan -j2
ctest --preset asan -j2
