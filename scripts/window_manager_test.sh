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
display_number=$((90 + RANDOM % 100))
while [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]]; do
  display_number=$((display_number + 1))
done
export DISPLAY=:$display_number
pids=()
stop() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop EXIT

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
timeout 20 bash -c 'until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done'
openbox >/dev/null 2>&1 &
pids+=($!)
# Openbox is ready once it names itself on the root window.
timeout 20 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done'

QT_QPA_PLATFORM=xcb timeout 120 "$build/bin/window_manager_test"
