#!/bin/sh
# SPDX-License-Identifier: MIT
# dotacalc-cli's listings as whole processes beside one calculation: times
# `dotacalc-cli --list-heroes` and `--list-skills` (and --list-items, and
# Pudge with two items, Dragon Knight with two skills) against
# `dotacalc-cli --level=1` with hyperfine, exec to exit, output to
# /dev/null, and prints each command's median wall time and mean CPU time
# and their ratios to --level=1, against the goals: --list-heroes and
# --list-skills each within 2x of --level=1 (the wall time decides). A
# benchmark, not a test: it fails only when a command fails, never because
# the machine is slow.
#
# Usage: bench/cli_listing_bench.sh PATH_TO_DOTACALC_CLI [RUNS]
#   bench/cli_listing_bench.sh build/bin/dotacalc-cli        # 200 runs each
set -eu

if [ $# -lt 1 ]; then
  sed -n '3,14p' "$0" | sed 's/^# \{0,1\}//'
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
  "$cli --hero=pudge --item=bracer --item=yasha --level=11" \
  "$cli --list-skills" \
  "$cli --list-skills=dragon_knight --format=json" \
  "$cli --hero=dragon_knight --level=16 --skill=dragon_blood:4 --attribute-bonus=3"

/usr/bin/python3 - "$results" <<'EOF'
import json
import sys

GOAL = 2.0
results = json.load(open(sys.argv[1]))["results"]


def cpu(result):
    """The mean CPU time of a run, user and system: less shaken by the
    machine's load than the wall time."""
    return result["user"] + result["system"]


base = results[0]
print()
print("exec to exit: median wall time and mean CPU time (each as a ratio to --level=1):")
for result in results:
    command = result["command"].split(" ", 1)[1]
    print("  %-52s %6.2f ms %5.2f   %6.2f ms %5.2f"
          % (command, result["median"] * 1000, result["median"] / base["median"],
             cpu(result) * 1000, cpu(result) / cpu(base)))
for name, result in (("--list-heroes", results[1]), ("--list-skills", results[5])):
  ratio = result["median"] / base["median"]
  print("%s / --level=1, wall: %.2f (goal: within %.0fx): %s; CPU: %.2f"
        % (name, ratio, GOAL, "met" if ratio <= GOAL else "missed", cpu(result) / cpu(base)))
EOF
