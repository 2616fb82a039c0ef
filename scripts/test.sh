#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the whole project and runs every test: first the licence
# identifiers of the file headers, then the full build in build/ (core,
# window, command-line tool, their tests, benchmarks) and the window with
# huge texts on an X display (Xvfb), then the web page in
# headless Chromium (build/web/), then the Debian package (build-package/:
# built, installed, checked, removed), then the core and the command-line
# tool with the software Extended (build-soft/), each
# fuzz target for a bounded time (clang, build-fuzz/), the reports of the
# software backend and of the AArch64 (qemu) and Windows (wine) builds of
# dotacalc-cli compared with build/'s (scripts/extended_builds.sh), then the core and its
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, with
# assertions, in build-asan/. Installs missing packages first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/build_dir.sh

bash scripts/setup.sh

echo "== test.sh: licence identifiers in the file headers"
bash scripts/spdx.sh --check

echo "== test.sh: full build and tests (build/)"
export QT_QPA_PLATFORM=offscreen
configure_build_dir build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2 --no-tests=error
bash scripts/xvfb_test.sh
bash scripts/window_manager_test.sh build

# The page before the package, so that the package carries it.
bash scripts/web_test.sh

bash scripts/package_check.sh

# The core and the command-line tool again, computing Extended in integer
# code: the same tests, so the same report bytes as the x87 build.
echo "== test.sh: software Extended, core and command-line tool (build-soft/)"
configure_build_dir build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTACALC_SOFT_EXTENDED=ON \
  -DDOTACALC_WINDOW=OFF -DDOTACALC_BENCH=OFF
cmake --build build-soft -j2
ctest --test-dir build-soft --output-on-failure -j2 --no-tests=error

# Each fuzz target for a bounded time; DOTACALC_FUZZ_SECONDS sets how long.
fuzz_seconds=${DOTACALC_FUZZ_SECONDS:-60}
echo "== test.sh: fuzz pass, each target ${fuzz_seconds}s (build-fuzz/)"
configure_build_dir build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DDOTACALC_CORE_ONLY=ON -DDOTACALC_FUZZ=ON
cmake --build build-fuzz -j2 --target parse_int_fuzzer parse_float_fuzzer run_calculation_fuzzer \
  command_line_fuzzer extended_ops_fuzzer
bash fuzz/run_fuzzers.sh build-fuzz "$fuzz_seconds"

bash scripts/extended_builds.sh

echo "== test.sh: sanitizer pass, core only (build-asan/)"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
# Assertions kept (no NDEBUG), so the number functions' precondition checks
# and the tests that misuse them run here too.
configure_build_dir build-asan -DDOTACALC_CORE_ONLY=ON -DDOTACALC_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g"
cmake --build build-asan -j2
ctest --test-dir build-asan --output-on-failure -j2 --no-tests=error
