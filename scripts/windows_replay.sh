#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dotacalc-cli for 64-bit Windows: cross-built with MinGW-w64 in
# build-mingw/ (the mingw preset: the x87 backend, linked statically) and run
# under wine, where every run of the CLI tests recorded from build/ must
# print the same bytes on standard output and standard error, with the same
# exit status.
# Called by extended_builds.sh, which records the runs; RECORD is the file.
#
#     windows_replay.sh RECORD
#
# Wine runs with a prefix of its own (build-mingw/wine-prefix/, made once,
# no display needed) and one persistent wineserver for the whole stage, so
# that each run starts in a fraction of a second instead of booting wine
# (scripts/wine_session.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
record=$1

echo "== windows_replay.sh: dotacalc-cli for 64-bit Windows under wine (build-mingw/)"
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j2

# Wine's environment, the prefix made once, one wineserver for the stage.
source scripts/wine_session.sh "$PWD/build-mingw/wine-prefix"
# The first program a new server runs brings up wine's services; two that
# start together then can hang for good, so one runs alone first.
timeout 120 "$wine" build-mingw/bin/dotacalc-cli.exe --version >/dev/null

# C and POSIX are replayed as C.UTF-8, which the tool reads alike ("."),
# because wine converts the arguments from the locale's charset to UTF-16.
# FC_LANG keeps wine's fontconfig from warning about an unknown locale.
# Once in about 3,000 runs under wine, on a loaded machine, one run
# ended with status 1 and a different output, and the same run was right
# in the hundreds of tries after it; so a run that differs is tried once
# more, and the first outcome is printed either way.
timeout 900 /usr/bin/python3 tests/cli/replay_reports.py --jobs 2 --utf16-command-line \
  --rerun-differing \
  --set FC_LANG=en --locale C=C.UTF-8 --locale POSIX=C.UTF-8 \
  "$record" "$wine" build-mingw/bin/dotacalc-cli.exe
timeout 60 "$wineserver" -w
trap - EXIT
