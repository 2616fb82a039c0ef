# SPDX-License-Identifier: MIT
"""The table of names players type and what each finds (name_table.tsv
beside this file) for the Python tests: the kind ("hero" or "item"), the
name as typed, the keys it names and the name a "did you mean" offers
first when it names none."""

import os

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "name_table.tsv")


def read_names():
    """The rows: dicts of kind, typed, keys (a list, two or more for an
    ambiguous name), offered (None when no name is offered) and line."""
    rows = []
    with open(TABLE, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            kind, typed, keys, offered = line.split("\t")
            rows.append({
                "kind": kind, "typed": typed, "keys": [] if keys == "-" else keys.split(","),
                "offered": None if offered == "-" else offered, "line": number,
            })
    return rows
