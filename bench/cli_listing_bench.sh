#!/bin/sh
# SPDX-License-Identifier: MIT
# dotacalc-cli's listings as whole processes beside one calculation: times
# `dotacalc-cli --list-heroes` (and --list-items, and Pudge with two items)
# against `dotacalc-cli --level=1` with hyperfine, exec to exit, output to
# /dev/null, and prints each command's median and its ratio to --level=1
# against the goal: --list-heroes within 2x of --level=1. A benchmark, not
# a test: it fails only when a command fails, never because the machine is
# slow.
#
# Usage: bench/cli_listing_bench.sh PATH_TO_DOTACALC_CLI [RUNS]
#   bench/cli_listing_bench.sh build/bin/dotacalc-cli        # 200 runs each
set -eu

if [ $# -lt 1 ]; then
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
cli=$1
runs=${2:-200}
command -v hyperfine > /dev/null || { echo "hyperfine is not installed" >&2; exit 2; }
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# The C locale for every run, so that the locale's tables are not loaded
# on one side only; hyperfine runs the commands without a shell (-N) in
# turn, each after its warm-up runs.
LC_ALL=C hyperfine -N --warmup 20 --runs "$runs" --style basic --export-json "$results" \
  "$cli --level=1" \
  "$cli --list-heroes" \
  "$cli --list-items" \
  "$cli --list-heroes --format=json" \
  "$cli --hero=pudge --item=bracer --item=yasha --level=11"

/usr/bin/python3 - "$results" <<'EOF'
import json
import sys

GOAL = 2.0
results = json.load(open(sys.argv[1]))["results"]
base = results[0]["median"]
print()
print("median wall time, exec to exit (ratio to --level=1):")
for result in results:
    command = result["command"].split(" ", 1)[1]
    print("  %-55s %7.2f ms  %.2f" % (command, result["median"] * 1000, result["median"] / base))
ratio = results[1]["median"] / base
print("--list-heroes / --level=1: %.2f (goal: within %.0fx): %s"
      % (ratio, GOAL, "met" if ratio <= GOAL else "missed"))
EOF
