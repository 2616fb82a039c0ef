#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the window under a real window manager: a private Xvfb display with
# Openbox on it, then build/bin/window_manager_test on Qt's xcb platform.
# Everything it starts it stops again, each step bounded by a time-out.
# Usage: scripts/window_manager_test.sh [build-dir]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}

echo "== window_manager_test.sh: the window under Openbox on Xvfb"
pids=()
stop() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop EXIT

# Xvfb picks a free display itself and writes its number into the pipe.
exec {numbers}< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
display_number=
for _ in 1 2; do
  read -r -t 20 line <&"$numbers" || break
  case $line in
    pid*) pids+=("${line#pid }") ;;
    *) display_number=$line ;;
  esac
done
if [[ -z $display_number ]]; then
  echo "window_manager_test.sh: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$display_number
openbox >/dev/null 2>&1 &
pids+=($!)
# Openbox is ready once it names itself on the root window.
if ! timeout 20 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done'; then
  echo "window_manager_test.sh: Openbox did not start" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb timeout 120 "$build/bin/window_manager_test"
