# SPDX-License-Identifier: MIT
# Wine for a stage that runs Windows programs, sourced by the stage:
#
#     source scripts/wine_session.sh PREFIX
#
# Sets wine, wineserver and wine's environment (WINEPREFIX=PREFIX, no
# debug chatter, no display, no .NET or HTML engine to offer: the programs
# are console programs), makes the prefix once (about 20 s, kept for later
# stages), and starts one wineserver for the stage, so that each run starts
# in a fraction of a second instead of booting wine. The server is kept 10 s
# after the last run; the stage waits for it to end with
# `timeout 60 "$wineserver" -w`, and an EXIT trap ends it when the stage
# fails (the stage removes the trap when it has waited).
# shellcheck shell=bash

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# A wineserver left by an earlier stage that was stopped is ended first.
if [[ -d $WINEPREFIX ]]; then
  "$wineserver" -k 2>/dev/null || true
  timeout 60 "$wineserver" -w
fi
if [[ ! -f $WINEPREFIX/.update-timestamp ]]; then
  # Wine's first start writes the prefix (about 20 s); its chatter is kept
  # in a file and shown only when it fails. The stage goes on once that
  # server has ended by itself and so has saved the registry: a prefix cut
  # short makes every later start set it up again.
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  if ! timeout 300 "$wine" wineboot --init >"$WINEPREFIX.log" 2>&1 ||
     ! timeout 120 "$wineserver" -w; then
    cat "$WINEPREFIX.log" >&2
    echo "wine_session.sh: wine could not set up $WINEPREFIX" >&2
    "$wineserver" -k 2>/dev/null || true
    exit 1
  fi
fi
"$wineserver" -p10
trap '"$wineserver" -k 2>/dev/null || true' EXIT
