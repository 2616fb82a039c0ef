#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of dotacalc-cli's skills: --skill and --attribute-bonus
print what the same boxes typed out print, a box given by hand wins, the
refusals of names and of broken skill-point rules, and --list-skills.

Usage: cli_skills_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
"""

import csv
import io
import json

from cli_harness import CliTestCase, main, run_cli, without_build_cost

FORMATS = ["report", "table", "csv", "json"]

# Dragon Knight's boxes from the game's hero file (Dota 2 6.78).
DRAGON_KNIGHT_BOXES = [
    "--initial-str=19", "--initial-agi=19", "--initial-int=15", "--str-growth=2.8",
    "--agi-growth=2.2", "--int-growth=1.7", "--base-hp=150", "--base-attack-interval=1.7",
    "--initial-damage-min=46", "--initial-damage-max=52", "--initial-defense=2",
    "--initial-move-speed=290", "--primary=str",
]
# Dragon Blood 4 (12 armour, 5 hit-point regeneration) and Attribute Bonus 3
# (6 to each attribute) summed by hand.
DRAGON_BLOOD_4_AND_ATTRIBUTE_BONUS_3 = [
    "--bonus-str=6", "--bonus-agi=6", "--bonus-int=6", "--bonus-armor=12", "--bonus-hp-regen=5",
]
DRAGON_KNIGHT_SKILLS = ["--hero=dragon_knight", "--skill=dragon_blood:4", "--attribute-bonus=3"]


class SkillReports(CliTestCase):
    """A hero's skills print exactly what their boxes typed out print."""

    def assertSameOutput(self, picked, typed):
        picked_run, typed_run = run_cli(picked), run_cli(typed)
        # The items' gold is the picked build's own note and JSON field.
        self.assertEqual((picked_run[0],) + without_build_cost(*picked_run[1:]), typed_run)
        self.assertEqual(picked_run[0], 0, picked_run[2])

    def test_dragon_knight_at_16_in_every_format(self):
        for fmt in FORMATS:
            with self.subTest(fmt):
                chosen = ["--level=16", "--format=" + fmt]
                self.assertSameOutput(DRAGON_KNIGHT_SKILLS + chosen,
                                      DRAGON_KNIGHT_BOXES + DRAGON_BLOOD_4_AND_ATTRIBUTE_BONUS_3 +
                                      chosen)

    CASES = [
        ("Elder Dragon Form on adds its flat move speed to the highest boots",
         ["--hero=dragon_knight", "--level=16", "--skill=elder_dragon_form:3",
          "--skill=elder_dragon_form:on", "--item=boots", "--item=phase_boots"],
         DRAGON_KNIGHT_BOXES + ["--level=16", "--bonus-damage=24", "--bonus-move-speed=75"]),
        ("English names and keys name skills too",
         ["--hero=dragon_knight", "--level=7", "--skill=Dragon Blood:4"],
         DRAGON_KNIGHT_BOXES + ["--level=7", "--bonus-armor=12", "--bonus-hp-regen=5"]),
        ("a box given by hand wins over the skills",
         ["--hero=dragon_knight", "--level=7", "--skill=dragon_knight_dragon_blood:4",
          "--bonus-armor=1"],
         DRAGON_KNIGHT_BOXES + ["--level=7", "--bonus-armor=1", "--bonus-hp-regen=5"]),
        ("Berserker's Rage on sets the base attack interval",
         ["--hero=troll_warlord", "--skill=berserkers_rage:1", "--skill=berserkers_rage:on"],
         ["--hero=troll_warlord", "--base-attack-interval=1.55", "--bonus-hp=100",
          "--bonus-armor=3", "--bonus-damage=15", "--bonus-move-speed=20"]),
        ("a link's skills are the tool's",
         ["--link=level=16&hero=dragon_knight&skill=dragon_blood:4&skill=attribute_bonus:3"],
         DRAGON_KNIGHT_SKILLS + ["--level=16"]),
        ("stacks count per stack",
         ["--hero=troll_warlord", "--level=7", "--skill=fervor:4", "--skill=fervor:stacks=5"],
         ["--hero=troll_warlord", "--level=7", "--bonus-attack-speed-pct=100"]),
    ]

    def test_cases(self):
        for name, picked, typed in self.CASES:
            with self.subTest(name):
                self.assertSameOutput(picked, typed)


class SkillErrors(CliTestCase):
    """Skills the hero lacks and broken rules: usage errors naming the rule
    or the closest name."""

    CASES = [
        ("a skill the hero does not have", ["--hero=pudge", "--skill=dragon_blood:1"],
         'Pudge has no skill "dragon_blood"'),
        ("a misspelt skill", ["--hero=dragon_knight", "--skill=dragon_blod:1"],
         '(did you mean "dragon_blood"?)'),
        ("too many points for the level",
         ["--hero=dragon_knight", "--level=5", "--skill=dragon_blood:3", "--attribute-bonus=3"],
         "6 skill points at hero level 5: one point per hero level"),
        ("a level the hero level does not open",
         ["--hero=dragon_knight", "--level=6", "--skill=dragon_blood:4"],
         "--skill: Dragon Blood level 4 needs hero level 7"),
        ("a level above the maximum", ["--hero=dragon_knight", "--level=25", "--skill=dragon_blood:5"],
         "Dragon Blood level 5 is above its maximum 4"),
        ("Attribute Bonus above its maximum", ["--hero=pudge", "--attribute-bonus=11"],
         "--attribute-bonus"),
        ("Invoker has no Attribute Bonus", ["--hero=invoker", "--attribute-bonus=1"],
         "--attribute-bonus: Invoker has no Attribute Bonus"),
        ("skills without a hero", ["--skill=dragon_blood:1"], "skills are a hero's: give --hero"),
        ("a switch of a passive skill", ["--hero=dragon_knight", "--skill=dragon_blood:1",
                                         "--skill=dragon_blood:on"], "has no switch"),
        ("a value that is none", ["--hero=dragon_knight", "--skill=dragon_blood:x"],
         'give a level from 0 to 4, "on" or "stacks=N"'),
        ("no value", ["--hero=dragon_knight", "--skill=dragon_blood"], "give NAME:LEVEL"),
        ("a listing with a skill", ["--list-skills", "--skill=x:1"], "--list-skills"),
        ("a link's skills break a rule",
         ["--link=level=2&hero=pudge&skill=flesh_heap:2"],
         "Flesh Heap level 2 needs hero level 3"),
        ("a compared link's skills break a rule",
         ["--hero=pudge", "--compare-with=level=2&hero=pudge&skill=flesh_heap:2"],
         "--compare-with: skill=: Flesh Heap level 2 needs hero level 3"),
        ("a listing of a misspelt hero", ["--list-skills=pudeg"], '(did you mean "pudge"?)'),
    ]

    def test_cases(self):
        self.assertUsageErrors(self.CASES)


class SkillListings(CliTestCase):
    """--list-skills and --list-skills=HERO in each format."""

    def listing(self, args):
        code, out, err = run_cli(args)
        self.assertEqual((code, err), (0, ""))
        return out

    def test_records(self):
        for fmt in ("csv", "json"):
            with self.subTest(fmt):
                out = self.listing(["--list-skills=dragon_knight", "--format=" + fmt])
                rows = (json.loads(out) if fmt == "json"
                        else list(csv.DictReader(io.StringIO(out, newline=""))))
                armour = [row for row in rows if row["short_name"] == "dragon_blood"
                          and row["box"] == "bonus-armor"][0]
                values = armour["values"] if fmt == "json" else armour["values"].split(";")
                self.assertEqual((armour["key"], armour["kind"], values),
                                 ("dragon_knight_dragon_blood", "passive", ["3", "6", "9", "12"]))
                self.assertEqual({row["key"] for row in rows},
                                 {"attribute_bonus", "dragon_knight_dragon_blood",
                                  "dragon_knight_elder_dragon_form"})

    def test_readable_listings(self):
        report = self.listing(["--list-skills=dragon_knight"])
        self.assertIn("    bonus-armor 3 6 9 12 (passive)\n", report)
        self.assertIn("dragon_blood", self.listing(["--list-skills", "--format=table"]))
        invoker = self.listing(["--list-skills=invoker"])
        self.assertNotIn("attribute_bonus", invoker)


if __name__ == "__main__":
    main(__doc__)
