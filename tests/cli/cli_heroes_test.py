#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of dotacalc-cli's heroes and items: --hero and --item
print what the same boxes typed out print, a box given on the command line
wins, names in every spelling, the refusals of names, the notes on standard
error, and the listings of --list-heroes and --list-items.

Usage: cli_heroes_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
"""

import csv
import io
import json
import os
import re
import sys
import unicodedata

from cli_harness import CliTestCase, main, run_cli, without_build_cost

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "builds"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "heroes"))
import build_table  # noqa: E402
import name_table  # noqa: E402

FORMATS = ["report", "table", "csv", "json"]

# Pudge's boxes as a player types them from the game's hero file (Dota 2
# 6.78): its attributes, gains, hit points, attack interval, damage with
# its strength, defence and move speed.
PUDGE_BOXES = [
    "--initial-str=25", "--initial-agi=14", "--initial-int=14", "--str-growth=3.2",
    "--agi-growth=1.5", "--int-growth=1.5", "--base-hp=150", "--base-attack-interval=1.7",
    "--initial-damage-min=52", "--initial-damage-max=58", "--initial-defense=0",
    "--initial-move-speed=285", "--primary=str",
]
# Bracer (6 strength, 3 agility, 3 intelligence, 3 damage) and Yasha (16
# agility, 10% move speed, 15% attack speed) summed by hand.
BRACER_AND_YASHA_BOXES = [
    "--bonus-str=6", "--bonus-agi=19", "--bonus-int=3", "--bonus-damage=3",
    "--bonus-move-speed-pct=10", "--bonus-attack-speed-pct=15",
]
PUDGE_WITH_BRACER_AND_YASHA = ["--hero=pudge", "--item=bracer", "--item=yasha"]

AXE_NOTE = ("dotacalc-cli: note: Axe (斧王): Not in the report: base hit-point regeneration 2"
            " (the report counts 0.25).")
BUTTERFLY_NOTE = "dotacalc-cli: note: Butterfly (蝴蝶): Not in the report: 35% evasion."


def display_width(text):
    """Terminal columns of `text`: two for a wide East Asian character."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


class PickedTestCase(CliTestCase):
    def assertSameOutput(self, picked, typed, locale="C", locale_path=None, status=0):
        """`picked` and `typed` print the same bytes on both outputs, with `status`,
        but for the gold of the picked items, which boxes typed by hand do not have."""
        picked_run = run_cli(picked, locale, locale_path)
        typed_run = run_cli(typed, locale, locale_path)
        self.assertEqual(without_build_cost(*picked_run[1:]), without_build_cost(*typed_run[1:]))
        self.assertEqual((picked_run[0], typed_run[0]), (status, status), picked_run[2])


class PickedReports(PickedTestCase):
    """A hero and items print exactly what their boxes typed out print."""

    def test_pudge_with_bracer_and_yasha_in_every_format(self):
        typed = PUDGE_BOXES + BRACER_AND_YASHA_BOXES
        for fmt in FORMATS:
            for levels in (["--level=11"], ["--all-levels"]):
                with self.subTest(fmt, levels=levels):
                    chosen = levels + ["--format=" + fmt]
                    self.assertSameOutput(PUDGE_WITH_BRACER_AND_YASHA + chosen, typed + chosen)

    def test_pudge_with_bracer_and_yasha_at_level_11(self):
        code, out, err = run_cli(PUDGE_WITH_BRACER_AND_YASHA + ["--level=11"])
        self.assertEqual((code, err), (0, cost_note(2575) + "\n"))
        self.assertEqual(out.splitlines()[1:5], ["11等级时英雄", "力量:57+6", "敏捷:29+19", "智力:29+3"])

    CASES = [
        ("Windrunner is the window's default hero, to the digit", ["--hero=windrunner"], []),
        ("Power Treads takes the hero's primary attribute",
         ["--hero=drow_ranger", "--item=power_treads"],
         ["--hero=drow_ranger", "--item=power_treads:agi"]),
        ("Power Treads takes --primary over the hero's",
         ["--hero=drow_ranger", "--item=power_treads", "--primary=str"],
         ["--primary=str", "--hero=drow_ranger", "--item=power_treads:str"]),
        ("Power Treads without a hero takes the default primary", ["--item=power_treads"],
         ["--bonus-int=8", "--bonus-move-speed=50", "--bonus-attack-speed-pct=30"]),
        ("Power Treads set to strength", ["--item=power_treads:str"],
         ["--bonus-str=8", "--bonus-move-speed=50", "--bonus-attack-speed-pct=30"]),
        ("two Rings of Basilius: their own armour twice, the auras once",
         ["--item=ring_of_basilius", "--item=ring_of_basilius"],
         ["--bonus-damage=12", "--bonus-armor=4", "--bonus-mp-regen=0.65"]),
        ("boots' move speed: the highest only", ["--item=boots", "--item=travel_boots"],
         ["--bonus-move-speed=100"]),
        ("six items, the inventory full", ["--item=branches"] * 6,
         ["--bonus-str=6", "--bonus-agi=6", "--bonus-int=6"]),
        ("the hero sets the primary attribute", ["--hero=axe", "--level=6"],
         ["--hero=axe", "--level=6", "--primary=str"]),
        ("--primary wins over the hero's, before or after it", ["--primary=int", "--hero=axe"],
         ["--hero=axe", "--primary=int"]),
        ("a repeated --hero takes the last", ["--hero=pudge", "--hero=windrunner"], []),
    ]

    def test_cases(self):
        for name, picked, typed in self.CASES:
            with self.subTest(name, picked=picked):
                self.assertSameOutput(picked, typed)

    def test_the_hero_and_its_primary_change_the_report(self):
        axe = ["--hero=axe", "--level=6"]
        self.assertNotEqual(run_cli(axe)[1], run_cli(axe + ["--primary=int"])[1])
        self.assertNotEqual(run_cli(["--hero=pudge"])[1], run_cli([])[1])


class BuildTable(CliTestCase):
    """Each build of the shared table of builds prints what its boxes typed
    by hand print, in every format, at one level and at all."""

    def test_each_build_prints_as_its_boxes_typed_by_hand(self):
        for build in build_table.read_builds():
            for fmt in FORMATS:
                for levels in (["--level=16"], ["--all-levels"]):
                    with self.subTest(line=build["line"], format=fmt, levels=levels):
                        chosen = levels + ["--format=" + fmt, "--decimal-separator=,"]
                        picked = run_cli(build_table.picked_arguments(build, ",") + chosen)
                        by_hand = run_cli(build_table.by_hand_arguments(build, ",") + chosen)
                        self.assertEqual((picked[0], without_build_cost(picked[1], "")[0]),
                                         by_hand[:2])
                        self.assertEqual(picked[0], 0, picked[2])


class ExplicitBoxes(PickedTestCase):
    """A box option given on the command line wins over the hero's and the
    items' text, before or after them."""

    def test_a_bonus_box_given_wins_in_either_order(self):
        typed = PUDGE_BOXES + BRACER_AND_YASHA_BOXES + ["--bonus-str=100"]
        for picked in (["--bonus-str=100"] + PUDGE_WITH_BRACER_AND_YASHA,
                       PUDGE_WITH_BRACER_AND_YASHA + ["--bonus-str=100"]):
            with self.subTest(picked=picked):
                self.assertSameOutput(picked, typed)

    def test_a_hero_box_given_wins_in_either_order(self):
        typed = [a for a in PUDGE_BOXES if not a.startswith("--initial-str=")] + ["--initial-str=1"]
        for picked in (["--initial-str=1", "--hero=pudge"], ["--hero=pudge", "--initial-str=1"]):
            with self.subTest(picked=picked):
                self.assertSameOutput(picked, typed)

    def test_an_empty_box_given_wins_and_is_named(self):
        self.assertSameOutput(["--bonus-str=", "--item=bracer"], ["--bonus-str="], status=1)


class Names(PickedTestCase):
    """Every spelling of a name finds the same hero or item."""

    HEROES = [
        ("nevermore", ["nevermore", "Shadow Fiend", "shadow fiend", "SHADOW-FIEND", "影魔", "SF"]),
        ("windrunner", ["windrunner", "Windranger", "风行者", "WR"]),
        ("pudge", ["Pudge", "帕吉", "屠夫"]),
        ("antimage", ["Anti-Mage", "anti mage", "敌法师"]),
    ]
    ITEMS = [
        ("bracer", ["bracer", "Bracer", "护腕"]),
        ("black_king_bar", ["Black King Bar", "黑皇杖"]),
        ("power_treads:agi", ["Power Treads:AGI", "power treads:agi", "动力鞋:agi"]),
        ("power_treads", ["Power Treads", "动力鞋"]),
    ]

    def test_hero_spellings(self):
        for key, spellings in self.HEROES:
            for spelling in spellings:
                with self.subTest(spelling):
                    self.assertSameOutput(["--hero", spelling], ["--hero=" + key])

    def test_item_spellings(self):
        for key, spellings in self.ITEMS:
            for spelling in spellings:
                with self.subTest(spelling):
                    self.assertSameOutput(["--item", spelling], ["--item=" + key])


class NamesOfTheSharedTable(PickedTestCase):
    """The shared table of names: a name of one hero or item picks it (the
    same output as its key); an ambiguous name is a usage error listing
    every key; a typo one offering the table's name; an unknown one the
    listing."""

    def test_each_name(self):
        for row in name_table.read_names():
            option = "--%s=" % row["kind"]
            plural = {"hero": "heroes", "item": "items"}[row["kind"]]
            with self.subTest(row["typed"], line=row["line"]):
                if len(row["keys"]) == 1:
                    self.assertSameOutput([option + row["typed"]], [option + row["keys"][0]])
                    continue
                code, out, err = run_cli([option + row["typed"]])
                self.assertEqual((code, out), (2, ""), err)
                self.assertEqual(len(err.splitlines()), 1, err)
                if row["keys"]:
                    self.assertIn("names %d %s" % (len(row["keys"]), plural), err)
                    for key in row["keys"]:
                        self.assertIn('"%s"' % key, err)
                elif row["offered"]:
                    self.assertIn('(did you mean "%s"' % row["offered"], err)
                else:
                    self.assertIn("--list-%s lists them" % plural, err)


class NameErrors(CliTestCase):
    """Names that find nothing, or too many items: a usage error naming
    the problem and the closest names."""

    CASES = [
        ("a misspelt hero", ["--hero=pudeg"], 'no hero is named "pudeg" (did you mean "pudge"?)'),
        ("a misspelt Chinese name", ["--hero=风行"], '(did you mean "风行者"?)'),
        ("a hero nothing is close to", ["--hero=xyzzy"], "--list-heroes lists them"),
        ("an empty hero", ["--hero="], "--hero: no hero has an empty name"),
        ("an empty hero as a separate argument", ["--hero", ""], "no hero has an empty name"),
        ("an alias of two heroes names both", ["--hero=BM"],
         '"BM" names 2 heroes (did you mean "juggernaut" or "beastmaster"?)'),
        ("a misspelt item", ["--item=brcaer"],
         'no item is named "brcaer" (did you mean "bracer"?)'),
        ("a misspelt Power Treads keeps its attribute", ["--item=power_tread:agi"],
         '(did you mean "power_treads:agi"?)'),
        ("an attribute Power Treads does not know", ["--item=power_treads:dex"],
         'no item is named "power_treads:dex"'),
        ("an empty item", ["--item=bracer", "--item="], "--item: no item has an empty name"),
        ("an attribute after an item that takes none", ["--item=bracer:agi"],
         '"bracer:agi": Bracer takes no attribute, only power_treads does'
         ' (did you mean "bracer"?)'),
        ("one name to each --item", ["--item", "bracer", "yasha"], '"yasha"'),
        ("a seventh item", ["--item=branches"] * 7,
         "--item: a hero carries at most 6 items, not 7"),
        ("a name with an escape sequence", ["--hero=\x1b[2J"], '"\\e[2J"'),
        ("a long name is cut", ["--item=" + "x" * 5000], "(5000 characters)"),
        ("a listing with a calculation", ["--list-heroes", "--hero=pudge"], "--list-heroes"),
        ("a listing with a level", ["--level=3", "--list-items"], "--list-items"),
        ("a listing with a box", ["--list-items", "--bonus-str=1"], "--bonus-str"),
        ("two listings", ["--list-heroes", "--list-items"], "excludes"),
        ("a listing flag with a value", ["--list-heroes=0"], "list-heroes"),
    ]

    def test_cases(self):
        self.assertUsageErrors(self.CASES)


class PickedSeparator(PickedTestCase):
    """The hero's and items' reals are written with the separator the boxes
    are read with: Ring of Basilius's mana regeneration is "0,65" under ","."""

    RING_TYPED = ["--bonus-damage=6", "--bonus-armor=3", "--bonus-mp-regen=0,65"]

    def test_the_option_separator(self):
        for fmt in FORMATS:
            with self.subTest(fmt):
                self.assertSameOutput(
                    ["--decimal-separator=,", "--item=ring_of_basilius", "--format=" + fmt],
                    ["--decimal-separator=,", "--format=" + fmt] + self.RING_TYPED)

    def test_the_locale_separator(self):
        self.assertSameOutput(["--item=ring_of_basilius", "--hero=pudge"],
                              self.RING_TYPED + [a.replace(".", ",") for a in PUDGE_BOXES],
                              locale="de_DE.UTF-8", locale_path="/nonexistent")

    def test_a_separator_of_two_bytes(self):
        self.assertSameOutput(["--decimal-separator=·", "--hero=pudge"],
                              ["--decimal-separator=·"]
                              + [a.replace(".", "·") for a in PUDGE_BOXES])


def cost_note(gold):
    """The note of the gold a build's items cost."""
    return f"dotacalc-cli: note: Build cost (物品总价): {gold} gold."


class BuildCostInJson(CliTestCase):
    """The JSON of a build with items carries their gold in each level's
    object; without items there is none."""

    def test_build_cost_in_each_object(self):
        cases = [
            ("Pudge with Bracer and Yasha", PUDGE_WITH_BRACER_AND_YASHA, [], 2575),
            ("explained", PUDGE_WITH_BRACER_AND_YASHA, ["--explain"], 2575),
            ("Pudge alone", ["--hero=pudge"], [], None),
            ("boxes typed", ["--bonus-str=6"], [], None),
        ]
        for name, args, extra, cost in cases:
            with self.subTest(name):
                code, out, _ = run_cli(args + extra + ["--levels=1-2", "--format=json"])
                self.assertEqual(code, 0)
                records = json.loads(out)
                self.assertEqual([record.get("build_cost") for record in records], [cost] * 2)
                self.assertEqual(list(records[0])[-1], "error")


class Notes(CliTestCase):
    """What the report cannot show about the hero and the items is said on
    standard error, one line each, hero first, in every format."""

    def test_notes(self):
        cases = [
            ("a hero's note", ["--hero=axe"], [AXE_NOTE]),
            ("an item's note, once for two of it, and the cost of both",
             ["--item=butterfly", "--item=butterfly"], [BUTTERFLY_NOTE, cost_note(12000)]),
            ("the hero's first, then the items' in slot order, then the cost",
             ["--item=butterfly", "--item=javelin", "--hero=axe"],
             [AXE_NOTE, BUTTERFLY_NOTE,
              "dotacalc-cli: note: Javelin (标枪): Not in the report: a 20% chance on attack"
              " to deal 40 extra damage.", cost_note(7500)]),
            ("only the cost for a hero and items without notes", PUDGE_WITH_BRACER_AND_YASHA,
             [cost_note(2575)]),
            ("Power Treads at its one cost whatever its attribute",
             ["--hero=pudge", "--item=power_treads:agi"], [cost_note(1400)]),
            ("no note and no cost for a hero alone", ["--hero=pudge"], []),
        ]
        for name, args, notes in cases:
            for fmt in FORMATS:
                with self.subTest(name, format=fmt):
                    code, _, err = run_cli(args + ["--format=" + fmt])
                    self.assertEqual((code, err.splitlines()), (0, notes))

    def test_json_stays_json(self):
        code, out, err = run_cli(["--hero=axe", "--levels=1-2", "--format=json"])
        self.assertEqual((code, err), (0, AXE_NOTE + "\n"))
        self.assertEqual([row["level"] for row in json.loads(out)], [1, 2])

    def test_a_note_comes_before_a_bad_box(self):
        code, out, err = run_cli(["--hero=axe", "--bonus-str="])
        self.assertEqual(code, 1)
        self.assertEqual(err.splitlines(),
                         [AXE_NOTE, 'dotacalc-cli: --bonus-str (额外力量): "" is not an integer'])


class Listings(CliTestCase):
    """--list-heroes and --list-items in each format; a few rows are
    checked, not all."""

    def listing(self, args):
        code, out, err = run_cli(args)
        self.assertEqual((code, err), (0, ""))
        return out

    def records(self, listing, fmt):
        out = self.listing([listing, "--format=" + fmt])
        if fmt == "json":
            rows = json.loads(out)
        else:
            self.assertTrue(out.endswith("\r\n"))
            rows = list(csv.DictReader(io.StringIO(out, newline="")))
        return {row["key"]: row for row in rows}

    def test_hero_records(self):
        for fmt, aliases, number in [("csv", "TF;胖子;Butcher", str),
                                     ("json", ["TF", "胖子", "Butcher"], lambda n: n)]:
            with self.subTest(fmt):
                heroes = self.records("--list-heroes", fmt)
                pudge = heroes["pudge"]
                self.assertEqual(
                    (pudge["name_en"], pudge["name_zh"], pudge["name_zh_classic"], pudge["aliases"],
                     pudge["primary"], pudge["initial_str"], pudge["str_growth"],
                     pudge["base_attack_interval"], pudge["initial_move_speed"]),
                    ("Pudge", "帕吉", "屠夫", aliases, "str", number(25), number(3.2), number(1.7),
                     number(285)))
                self.assertEqual(heroes["axe"]["notes_en"], AXE_NOTE.split(": ", 3)[-1])
                self.assertEqual(heroes["axe"]["notes_zh"][:6], "报告中未计入")
                self.assertEqual(heroes["windrunner"]["name_en"], "Windranger")

    def test_item_records(self):
        for fmt, none, number in [("csv", "", str), ("json", None, lambda n: n)]:
            with self.subTest(fmt):
                items = self.records("--list-items", fmt)
                ring = items["ring_of_basilius"]
                self.assertEqual(
                    (ring["name_zh"], ring["cost"], ring["bonus_armor"], ring["bonus_mp_regen"],
                     ring["chosen_attribute_bonus"]),
                    ("王者之戒", number(500), number(3), number(0.65), none))
                stacking = ["armor_aura_unique:bonus_armor=2",
                            "basi_aquila_mana_aura:bonus_mp_regen=0.65"]
                self.assertEqual(ring["stacking"],
                                 stacking if fmt == "json" else ";".join(stacking))
                self.assertEqual(items["power_treads"]["chosen_attribute_bonus"], number(8))
                self.assertEqual(items["butterfly"]["notes_en"], BUTTERFLY_NOTE.split(": ", 3)[-1])

    def test_machine_formats_keep_the_full_stop(self):
        for fmt in ("csv", "json"):
            with self.subTest(fmt):
                comma = self.listing(["--list-items", "--format=" + fmt, "--decimal-separator=,"])
                self.assertEqual(comma, self.listing(["--list-items", "--format=" + fmt]))

    def test_hero_report(self):
        lines = self.listing(["--list-heroes"]).splitlines()
        self.assertTrue(lines[0].startswith("103 heroes of Dota 2 6.78 (July 2013)"), lines[0])
        axe = lines.index(next(line for line in lines if line.startswith("axe ")))
        self.assertEqual(lines[axe].split(), ["axe", "Axe", "斧王", "str"])
        self.assertEqual(lines[axe + 1:axe + 3],
                         ["    also: Mogul Kahn", "    note: " + AXE_NOTE.split(": ", 3)[-1]])
        pudge = next(line for line in lines if line.startswith("pudge "))
        self.assertEqual(lines[lines.index(pudge) + 1], "    also: 屠夫, TF, 胖子, Butcher")
        # The names line up by display width.
        starts = {display_width(line[:line.index(name)])
                  for line, name in [(lines[axe], "斧王"), (pudge, "帕吉")]}
        self.assertEqual(len(starts), 1)

    def test_item_report_in_the_separator_in_force(self):
        lines = self.listing(["--list-items", "--decimal-separator=,"]).splitlines()
        ring = lines.index(next(line for line in lines if line.startswith("ring_of_basilius ")))
        self.assertEqual(lines[ring].split(), ["ring_of_basilius", "Ring", "of", "Basilius", "王者之戒",
                                               "500", "gold"])
        self.assertEqual(lines[ring + 1:ring + 3], [
            "    bonus-damage +6, bonus-armor +3, bonus-mp-regen +0,65",
            "    only the highest of each group counts: armor_aura_unique bonus-armor 2,"
            " basi_aquila_mana_aura bonus-mp-regen 0,65"])

    def test_tables_are_aligned(self):
        for listing, headings, cells in [
                ("--list-heroes", ["key", "name_en", "name_zh", "name_zh_classic"],
                 ["pudge", "Pudge", "帕吉", "屠夫"]),
                ("--list-items", ["key", "name_en", "name_zh", "cost"],
                 ["bracer", "Bracer", "护腕", "525"])]:
            with self.subTest(listing):
                lines = self.listing([listing, "--format=table"]).splitlines()
                heading = lines[0]
                self.assertEqual(heading.split()[:4], headings)
                row = next(line for line in lines if line.startswith(cells[0] + " "))
                self.assertEqual(row.split()[:4], cells)
                # Each cell starts in the column of its heading.
                for heading_cell, cell in zip(heading.split()[1:4], cells[1:]):
                    self.assertEqual(display_width(row[:row.index(cell)]),
                                     display_width(heading[:heading.index(heading_cell)]))
                self.assertFalse([line for line in lines if line != line.rstrip()])


if __name__ == "__main__":
    main(__doc__)
