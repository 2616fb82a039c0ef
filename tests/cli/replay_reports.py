# SPDX-License-Identifier: MIT
"""Replays the runs of dotacalc-cli that the end-to-end tests recorded
(DOTACALC_CLI_RECORD) against another build of the program, and fails
unless each prints the same bytes on standard output and on standard error
with the same exit status: the software backend, the AArch64 build under
qemu, the Windows build under wine.

    replay_reports.py [--jobs N] [--set NAME=VALUE]... [--locale FROM=TO]...
                      [--utf16-command-line] [--rerun-differing] RECORD COMMAND...

COMMAND is the program to run, with whatever runs it in front
(qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/bin/dotacalc-cli).

--jobs N        runs N of the runs at a time (default 1), for a COMMAND that
                is slow to start, such as wine.
--set NAME=VALUE
                adds NAME=VALUE to every run's environment, for what runs the
                program (FC_LANG=en keeps wine's fontconfig quiet about a
                locale it does not know).
--locale FROM=TO
                replays a run recorded with LC_ALL=FROM with LC_ALL=TO, for a
                FROM that the program treats as TO but the runner reads
                otherwise (wine converts the arguments from the charset of
                the locale, and C would cut every byte above 127 to 7 bits).
--utf16-command-line
                the program's command line is UTF-16 text, as on Windows, so
                an argument that is not UTF-8 arrives with U+FFFD for each
                byte that is not: such a run must print the same standard
                output and status, and the recorded message with U+FFFD where
                it shows such a byte as "\\xff". The runs are counted apart.
--rerun-differing
                runs a run that differs once more, and takes it as passed
                when the second run prints and ends the same; the first
                difference is still printed. For a runner that is itself
                not always steady (see windows_replay.sh)."""

import argparse
import base64
import concurrent.futures
import json
import os
import re
import subprocess
import sys

REPLACEMENT_CHARACTER = "\ufffd".encode("utf-8")
# A run that has not ended by then has hung: no run takes a second.
RUN_SECONDS = 120


def read_runs(record):
    with open(record, encoding="utf-8") as lines:
        return [json.loads(line) for line in lines]


def pairs(texts, option):
    """{"NAME": "VALUE"} of ["NAME=VALUE"]."""
    split = dict(text.partition("=")[::2] for text in texts)
    if any(not name for name in split):
        sys.exit(f"replay_reports.py: {option} needs NAME=VALUE")
    return split


def is_utf8(arg):
    try:
        arg.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def expected_stderr(run, args, utf16_command_line):
    """The recorded message; through a UTF-16 command line each escaped byte
    that is not UTF-8 ("\\xff") arrives as U+FFFD, which a message shows as
    it is."""
    recorded = base64.b64decode(run["stderr"])
    if not utf16_command_line or all(is_utf8(arg) for arg in args):
        return recorded
    return re.sub(rb"\\x[89a-f][0-9a-f]", REPLACEMENT_CHARACTER, recorded)


def run_environment(run, options):
    env = dict(os.environ)
    for name in ("LANG", "LANGUAGE", "LC_NUMERIC", "LOCPATH"):
        env.pop(name, None)
    env.update(run["env"])
    env.update(options.extra_env)
    if env.get("LC_ALL") in options.locales:
        env["LC_ALL"] = options.locales[env["LC_ALL"]]
    return env


def first_difference(got, expected):
    """The first line of standard output that differs, as a short text."""
    got_lines, expected_lines = got.split(b"\n"), expected.split(b"\n")
    for number, (line, wanted) in enumerate(zip(got_lines, expected_lines), 1):
        if line != wanted:
            return f"line {number} {line[:120]!r}, expected {wanted[:120]!r}"
    return f"{len(got_lines)} lines, expected {len(expected_lines)}"


def replay_once(run, options):
    """Runs `run` again: a line saying how it differs from the recorded run,
    or None when it prints and ends the same."""
    args = [base64.b64decode(arg) for arg in run["args"]]
    shown = b" ".join(args).decode("utf-8", "backslashreplace")
    if len(shown) > 200:
        shown = f"{shown[:200]}... ({len(shown)} characters)"
    try:
        completed = subprocess.run([os.fsencode(part) for part in options.command] + args,
                                   capture_output=True, env=run_environment(run, options),
                                   timeout=RUN_SECONDS, check=False)
    except subprocess.TimeoutExpired:
        return f"{shown}: not ended after {RUN_SECONDS} s"
    differences = []
    expected_stdout = base64.b64decode(run["stdout"])
    if completed.stdout != expected_stdout:
        differences.append("standard output: " + first_difference(completed.stdout, expected_stdout))
    if completed.stderr != expected_stderr(run, args, options.utf16_command_line):
        differences.append(f"standard error {completed.stderr[:300]!r}")
    if completed.returncode != run["status"]:
        differences.append(f"status {completed.returncode}, expected {run['status']}")
    if not differences:
        return None
    return f"{shown}: " + "; ".join(differences)


def replay(run, options):
    """(None, None) when `run` prints and ends the same; else (a line saying
    how it differs, and whether a second try, with --rerun-differing,
    matched)."""
    difference = replay_once(run, options)
    if difference is None:
        return None, None
    return difference, options.rerun_differing and replay_once(run, options) is None


def parse_options():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--locale", action="append", default=[])
    parser.add_argument("--utf16-command-line", action="store_true")
    parser.add_argument("--rerun-differing", action="store_true")
    parser.add_argument("record")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if not options.command or options.jobs < 1:
        parser.error("a COMMAND and a positive --jobs are needed")
    options.extra_env = pairs(options.set, "--set")
    options.locales = pairs(options.locale, "--locale")
    return options


def main():
    options = parse_options()
    runs = read_runs(options.record)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        outcomes = list(pool.map(lambda run: replay(run, options), runs))
    differing = [line for line, matched in outcomes if line is not None and not matched]
    for line in differing:
        print(f"differs: {line}", file=sys.stderr)
    for line, matched in outcomes:
        if matched:
            print(f"replay_reports.py: differed once, the same on the second try: {line}")
    if options.utf16_command_line:
        not_utf8 = sum(1 for run in runs
                       if not all(is_utf8(base64.b64decode(arg)) for arg in run["args"]))
        print(f"replay_reports.py: {not_utf8} of the runs had an argument that is not UTF-8, "
              "given to the program with U+FFFD in its place")
    print(f"replay_reports.py: {len(runs) - len(differing)} passed, {len(differing)} failed")
    sys.exit(1 if differing or not runs else 0)


if __name__ == "__main__":
    main()
