# SPDX-License-Identifier: MIT
"""The examples of dotacalc-cli in the READMEs and docs/ against the tool:
each "$ dotacalc-cli ..." line of a console block is run through bash (its
pipes and quotes as written, standard error into standard output) and must
print the lines below it, byte for byte. An example whose lines leave
columns out ("…") shows only part of what the tool prints and is skipped.

    cli_docs_examples_test.py DOTACALC_CLI [unittest arguments]
"""

import os
import re
import subprocess
import unittest

import cli_harness
from cli_harness import main

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DOCUMENTS = ["README.md", "README.zh-CN.md"] + sorted(
    os.path.join("docs", name) for name in os.listdir(os.path.join(ROOT, "docs"))
    if name.endswith(".md"))
# The tool as the examples call it: from the build folder or installed.
TOOL_CALL = re.compile(r"^(build/bin/)?dotacalc-cli(?= |$)")
ELISION = "…"


def examples(text):
    """(command, expected lines) of every tool call in the console blocks of
    `text`; "$ dotacalc-cli --lvl=2" followed by its message gives
    ("dotacalc-cli --lvl=2", ["dotacalc-cli: ..."])."""
    for block in re.findall(r"```console\n(.*?)```", text, re.S):
        command, lines = None, []
        for line in block.splitlines() + ["$ "]:
            if line.startswith("$ "):
                if command is not None and TOOL_CALL.match(command):
                    yield command, lines
                command, lines = line[2:], []
            elif command is not None:
                lines.append(line)


def run_example(command):
    """The lines `command` prints with the tool under test in its place,
    standard error included."""
    shell_line = TOOL_CALL.sub(lambda _: "'%s'" % cli_harness.CLI, command)
    env = dict(os.environ, LC_ALL="C.UTF-8")
    result = subprocess.run(["bash", "-c", "{ %s ; } 2>&1" % shell_line], cwd=ROOT, env=env,
                            capture_output=True, text=True, encoding="utf-8")
    return result.stdout.rstrip("\n").split("\n")


class DocsExamples(unittest.TestCase):
    def test_every_example_prints_what_it_shows(self):
        checked = 0
        for document in DOCUMENTS:
            with open(os.path.join(ROOT, document), encoding="utf-8") as file:
                text = file.read()
            for command, expected in examples(text):
                if any(ELISION in line for line in expected):
                    continue
                with self.subTest(document=document, command=command):
                    self.assertEqual(run_example(command), expected)
                checked += 1
        self.assertGreater(checked, 0, "no example found: the documents moved?")


if __name__ == "__main__":
    main(__doc__)
