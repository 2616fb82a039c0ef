#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# dotacalc-cli's --fight as whole processes beside the plain report: times
# Pudge with Vanguard at level 16 alone, with --fight (the plain target) and
# with --fight --target (Phantom Assassin with Butterfly, the duel), exec to
# exit, output to /dev/null, LC_ALL=C, the commands taken in turn so that a
# burst of load falls on all of them; prints each one's median wall time and
# mean CPU time and their ratios to the plain report, against the goal:
# --fight within 1.5x of the plain report (the median wall time decides). A
# benchmark, not a test: it fails only when a command fails.
#
# Usage: bench/cli_fight_bench.py PATH_TO_DOTACALC_CLI [RUNS]   (200 runs each)
import os
import resource
import statistics
import subprocess
import sys
import time

GOAL = 1.5
BUILD = ["--hero=pudge", "--item=vanguard", "--level=16"]
COMMANDS = [
    ("report", BUILD),
    ("--fight", BUILD + ["--fight"]),
    ("--fight --target", BUILD + ["--fight", "--target=hero=phantom_assassin&item=butterfly&level=16"]),
]


def run(cli, args):
    """One run's wall time and CPU time (user and system of the child)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run([cli] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, LC_ALL="C"), check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__ or "usage: cli_fight_bench.py PATH_TO_DOTACALC_CLI [RUNS]")
    cli, runs = argv[1], int(argv[2]) if len(argv) > 2 else 200
    for _ in range(20):
        for _, args in COMMANDS:
            run(cli, args)
    walls = {name: [] for name, _ in COMMANDS}
    cpus = {name: [] for name, _ in COMMANDS}
    for _ in range(runs):
        for name, args in COMMANDS:
            wall, cpu = run(cli, args)
            walls[name].append(wall)
            cpus[name].append(cpu)
    base_wall = statistics.median(walls["report"])
    base_cpu = statistics.mean(cpus["report"])
    print("exec to exit: median wall time and mean CPU time (each as a ratio to the report):")
    for name, _ in COMMANDS:
        wall, cpu = statistics.median(walls[name]), statistics.mean(cpus[name])
        print("  %-20s %6.2f ms %5.2f   %6.2f ms %5.2f"
              % (name, wall * 1000, wall / base_wall, cpu * 1000, cpu / base_cpu))
    ratio = statistics.median(walls["--fight"]) / base_wall
    print("--fight / report, wall: %.2f (goal: within %.1fx): %s"
          % (ratio, GOAL, "met" if ratio <= GOAL else "missed"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
