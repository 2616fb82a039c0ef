# SPDX-License-Identifier: MIT
"""The table of builds (build_table.tsv beside this file) for the Python
tests: each build's picks, its typed boxes and the 28 boxes a player types
by hand for it, with the boxes' option names as the tool and the link take
them (read from core/hero_inputs.cpp, where they are declared)."""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "build_table.tsv")
FIELDS = os.path.join(HERE, "..", "..", "core", "hero_inputs.cpp")


def box_options():
    """{box number: (option name, True for a real box)}, {14: ("bonus-str", False), ...}."""
    with open(FIELDS, encoding="utf-8") as source:
        found = re.findall(r'(Integer|Real)\((\d+), "\w+", "([a-z-]+)"', source.read())
    options = {int(edit): (option, kind == "Real") for kind, edit, option in found}
    assert len(options) == 28, options
    return options


def box_argument(edit, text, separator):
    """The tool's argument that types `text` (with "." in a real) into box
    `edit`, the real's "." written as `separator`: "--bonus-armor=2,5"."""
    option, real = box_options()[edit]
    return "--%s=%s" % (option, text.replace(".", separator) if real else text)


def read_builds():
    """The rows: dicts of hero (key or None), items (choices), primary
    ("str", "agi", "int"), typed ({box: text}), by_hand ([28 texts]) and line."""
    builds = []
    with open(TABLE, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            hero, items, primary, typed, by_hand = line.split("\t")
            typed_boxes = {}
            if typed != "-":
                for box in typed.split(","):
                    edit, text = box.split("=", 1)
                    typed_boxes[int(edit)] = text
            texts = by_hand.split(" ")
            assert len(texts) == 28, number
            builds.append({
                "hero": None if hero == "-" else hero,
                "items": [] if items == "-" else items.split(","),
                "primary": primary, "typed": typed_boxes, "by_hand": texts, "line": number,
            })
    return builds


def picked_arguments(build, separator="."):
    """The tool's arguments that pick `build`: --hero, --item, --primary and
    each typed box, reals with `separator`."""
    args = [] if build["hero"] is None else ["--hero=" + build["hero"]]
    args += ["--item=" + item for item in build["items"]]
    args += ["--primary=" + build["primary"]]
    args += [box_argument(edit, text, separator) for edit, text in sorted(build["typed"].items())]
    return args


def by_hand_arguments(build, separator="."):
    """The tool's arguments that type all 28 boxes of `build` by hand, reals
    with `separator`."""
    return [box_argument(edit, text, separator)
            for edit, text in zip(range(1, 29), build["by_hand"])] + ["--primary=" + build["primary"]]
