#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's drawing dotacalc.svg into the PNG of every hicolor size
# the calculator installs (NxN/dotacalc.png beside this script); the window's
# own icon is the 48 x 48 one, the web app's the 192 and 512 ones. Run by
# hand when the drawing changes, and commit the PNGs. Needs rsvg-convert
# (Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

SIZES=(16 22 24 32 48 64 128 192 256 512)

for size in "${SIZES[@]}"; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width="$size" --height="$size" --output="${size}x${size}/dotacalc.png" dotacalc.svg
done
