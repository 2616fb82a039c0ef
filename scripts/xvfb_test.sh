#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window on a real X display (Xvfb): a ten-million-character text in an
# edit box and a million-character line in the pane, with the time each key
# press, click and report takes and the CPU the idle window burns. Prints
# the figures; fails only on a gross margin. Needs build/ built (test.sh
# builds it first); about half a minute.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

echo "== test.sh: the window with huge texts under Xvfb (build/)"
cmake --build build -j2 --target huge_text_timing
timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb build/bin/huge_text_timing
