#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The calculation with the other backend and on other machines, printing the
# same bytes. Runs after test.sh has built and tested build/ (the x87 backend):
#  1. every run of dotacalc-cli in the CLI tests is recorded from build/;
#  2. the software Extended (build-soft/, built and tested by test.sh just
#     before): no x87 instruction in its core library, the runs replayed;
#  3. the core compiled by Emscripten (build-wasm-check/, a compile check);
#  4. dotacalc-cli cross-built for AArch64 Linux (build-aarch64/, run under
#     qemu-aarch64): the runs replayed;
#  5. dotacalc-cli cross-built for 64-bit Windows (build-mingw/, run under
#     wine): the runs replayed (windows_replay.sh);
#  6. the Windows window dotacalc.exe of the same build under wine and Xvfb,
#     its reports compared with dotacalc-cli.exe's (win32_window_test.sh,
#     about three minutes).
# Each build is a preset of CMakePresets.json: soft, wasm-core, aarch64, mingw.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

record=$PWD/build/cli-runs.jsonl
replay() { /usr/bin/python3 tests/cli/replay_reports.py "$record" "$@"; }

echo "== extended_builds.sh: the CLI tests' runs of build/ recorded"
rm -f "$record"
DOTACALC_CLI_RECORD=$record ctest --preset dev -R '^cli\.' -j2 >/dev/null

echo "== extended_builds.sh: the software Extended (build-soft/)"
cmake --preset soft >/dev/null
cmake --build --preset soft -j2
x87=$(objdump -d --no-show-raw-insn build-soft/core/libdotacalc_core.a |
      grep -cE '^\s+[0-9a-f]+:\s+f(ld|st|ild|ist|isttp|add|sub|mul|div|chs|abs|rndint|com|ucom|nstcw|ldcw|init|ninit|clex|nclex|xch|scale|prem|sqrt|xam|tst)' || true)
if [[ $x87 -ne 0 ]]; then
  echo "extended_builds.sh: $x87 x87 instructions in the software build's core library" >&2
  exit 1
fi
replay build-soft/bin/dotacalc-cli

echo "== extended_builds.sh: the core compiled by Emscripten (build-wasm-check/)"
# Debian's emscripten runs its optimiser on Debian's node modules.
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm-core >/dev/null
cmake --build --preset wasm-core -j2

echo "== extended_builds.sh: dotacalc-cli for AArch64 Linux under qemu (build-aarch64/)"
cmake --preset aarch64 >/dev/null
cmake --build --preset aarch64 -j2
replay qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/bin/dotacalc-cli

bash scripts/windows_replay.sh "$record"
bash scripts/win32_window_test.sh
