# SPDX-License-Identifier: MIT
"""Replays the runs of dotacalc-cli that the end-to-end tests recorded
(DOTACALC_CLI_RECORD) against another build of the program, and fails
unless each prints the same bytes on standard output with the same exit
status: the software backend, the AArch64 build under qemu, the Windows
build under wine.

    replay_reports.py RECORD COMMAND...

COMMAND is the program to run, with whatever runs it in front
(qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/bin/dotacalc-cli)."""

import base64
import json
import os
import subprocess
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    record, command = sys.argv[1], sys.argv[2:]
    with open(record, encoding="utf-8") as lines:
        runs = [json.loads(line) for line in lines]
    differing = []
    for run in runs:
        env = dict(os.environ)
        for name in ("LANG", "LANGUAGE", "LC_NUMERIC", "LOCPATH"):
            env.pop(name, None)
        env.update(run["env"])
        args = [base64.b64decode(arg) for arg in run["args"]]
        completed = subprocess.run([os.fsencode(part) for part in command] + args,
                                   capture_output=True, env=env, timeout=120, check=False)
        expected = base64.b64decode(run["stdout"])
        if completed.stdout != expected or completed.returncode != run["status"]:
            differing.append(args)
            shown = b" ".join(args).decode("utf-8", "backslashreplace")
            print(f"differs: {shown} (status {completed.returncode}, expected {run['status']})",
                  file=sys.stderr)
    print(f"replay_reports.py: {len(runs) - len(differing)} passed, {len(differing)} failed")
    sys.exit(1 if differing or not runs else 0)


if __name__ == "__main__":
    main()
