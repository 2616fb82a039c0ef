#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows window dotacalc.exe, cross-built in build-mingw/ (the mingw
# preset) and driven under wine on an X display (Xvfb) by
# tests/win32/window_test.py: the reports of a table of builds compared
# with dotacalc-cli.exe's, a bad box, a ten-megabyte box, "清屏" and "关于",
# the level label and the radio buttons, a comma separator and a change of
# it while the window runs, the tab order, and the picker "英雄与物品…"
# filling the boxes (the reports then the tool's for the same picks) and
# its "取消" changing nothing. Writes the window's screenshot
# to build-mingw/win32-window.png and prints the time from start to the
# first painted window. Called by extended_builds.sh, beside the Windows
# replay, whose wine prefix it shares. Arguments go to the test program
# (a test's name, "Picker", runs that test alone).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

echo "== win32_window_test.sh: the window dotacalc.exe under wine and Xvfb (build-mingw/)"
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j2
cmake --build --preset mingw -j2 --target dotacalc-window-probe

# Every wine program of the stage runs on the X display, the first one
# too, which brings up wine's desktop on it (the test runs it alone).
source scripts/wine_session.sh "$PWD/build-mingw/wine-prefix"
WINE=$wine DOTACALC_WIN32_BIN=$PWD/build-mingw/bin \
  DOTACALC_SCREENSHOT=$PWD/build-mingw/win32-window.png FC_LANG=en \
  timeout 1200 xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/python3 tests/win32/window_test.py "$@"
timeout 60 "$wineserver" -w
trap - EXIT
