#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes cli/locale_decimal_marks.cpp, the command-line tool's table of
# locale decimal marks, anew from this machine's Qt locale data: builds the
# generator (scripts/locale_marks/, part of the window's test build) and
# runs it through its write_locale_marks target, then shows what changed.
#
#     scripts/write_locale_marks.sh [PRESET]
#
# PRESET is a configure and build preset that builds the window's tests;
# dev (build/) by default. tests/ui/locale_separator_test.cpp then finds the
# rows equal to Qt's.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=${1:-dev}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j2 --target write_locale_marks
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git diff --stat -- cli/locale_decimal_marks.cpp
fi
