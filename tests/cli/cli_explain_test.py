#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of dotacalc-cli's explanations and comparisons:
--explain after each report and in each JSON object, a report that stops
at a fault explained up to it, and the refusal of the formats that take no
explanation; --compare-with against a share link's build with the exact
differences in its three formats; --link running a link the page writes.

Usage: cli_explain_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
"""

import csv
import decimal
import io
import json
import urllib.parse

from cli_harness import CliTestCase, main, run_cli

# Agility at level 6 of the default hero: 17 + 5 x 1.4 held as a double.
AGI_STEPS_AT_LEVEL_6 = [
    "敏捷(agi) = 23",
    "  3. 加初始值: 成长所得 + 初始敏捷 = 6.99999999999999955591 + 17 = 23.9999999999999995559",
    "  4. 截断取整: 加初始值 = 23.9999999999999995559 → 23 [截断为整数]",
]
# An attack-speed bonus of -117% makes the attack interval's divisor zero.
ZERO_DIVISOR = "--bonus-attack-speed-pct=-117"
REPORT_SEPARATOR = "-------------------------------"


def without_explanations(out):
    """The output with each explanation block (from its first heading,
    "等级(level) = ...", to the next report's separator line) taken out."""
    kept, explaining = [], False
    for line in out.split("\n"):
        explaining = (explaining or line.startswith("等级(level) = ")) and line != REPORT_SEPARATOR
        if not explaining:
            kept.append(line)
    return "\n".join(kept)


class Explain(CliTestCase):
    """--explain in the report and JSON formats."""

    def test_report_lines_first_and_unchanged(self):
        for args in (["--level=6"], ["--levels=2-3"], [ZERO_DIVISOR]):
            with self.subTest(args=args):
                plain = run_cli(args)
                explained = run_cli(args + ["--explain"])
                self.assertEqual(explained[0], plain[0])
                self.assertEqual(explained[2], plain[2])
                self.assertEqual(without_explanations(explained[1]).rstrip("\n"),
                                 plain[1].rstrip("\n"))
                self.assertEqual(explained[1].count("等级(level) = "),
                                 plain[1].count("等级时英雄"))

    def test_level_6_shows_why_agility_is_23(self):
        code, out, _ = run_cli(["--explain", "--level=6"])
        self.assertEqual(code, 0)
        lines = out.split("\n")
        start = lines.index(AGI_STEPS_AT_LEVEL_6[0])
        self.assertIn(AGI_STEPS_AT_LEVEL_6[1], lines[start:start + 7])
        self.assertIn(AGI_STEPS_AT_LEVEL_6[2], lines[start:start + 7])

    def test_each_level_is_followed_by_its_own_explanation(self):
        _, out, _ = run_cli(["--explain", "--levels=5-6"])
        reports = out.split("-------------------------------\n")[1:]
        self.assertEqual(len(reports), 2)
        self.assertIn("等级(level) = 5\n", reports[0])
        self.assertIn("等级(level) = 6\n", reports[1])
        self.assertNotIn("23.9999999999999995559", reports[0])
        self.assertIn("23.9999999999999995559", reports[1])

    def test_fault_explains_the_values_before_it_and_names_it(self):
        code, out, _ = run_cli(["--explain", ZERO_DIVISOR])
        self.assertEqual(code, 1)
        explanation = out[out.index("等级(level) = 1"):]
        self.assertIn("护甲减少伤害%(armor_reduction_pct) = ", explanation)
        self.assertNotIn("移动速度(move_speed) = ", explanation)
        self.assertIn("出错: 除以零 (division by zero)", explanation)
        self.assertIn("攻击速度(attack_interval) 未能算出", explanation)
        self.assertTrue(out.rstrip("\n").endswith("→ 除以零"), out)

    def test_unreadable_box_explained_as_its_fault(self):
        code, out, err = run_cli(["--explain", "--bonus-str="])
        self.assertEqual(code, 1)
        self.assertIn("(bonus-str)", out)
        self.assertIn("is not an integer", err)

    def test_json_objects_carry_their_steps(self):
        code, out, _ = run_cli(["--explain", "--format=json", "--levels=5-6"])
        self.assertEqual(code, 0)
        records = json.loads(out)
        plain = json.loads(run_cli(["--format=json", "--levels=5-6"])[1])
        for record, plain_record in zip(records, plain):
            explanation = record["explanation"]
            self.assertEqual({k: v for k, v in record.items() if k != "explanation"}, plain_record)
            self.assertIsNone(explanation["fault"])
            self.assertEqual(len(explanation["values"]), 20)
        agi = records[1]["explanation"]["values"][3]
        self.assertEqual((agi["value"], agi["text"]), ("agi", "23"))
        truncated = agi["steps"][3]
        self.assertEqual(truncated["operands"][0]["number"], "23.9999999999999995559")
        self.assertEqual(truncated["result"], {"kind": "integer", "number": "23"})
        self.assertEqual((truncated["rounding"], truncated["changed"]),
                         ("truncated_to_integer", True))
        self.assertEqual(agi["steps"][-1]["result"], {"kind": "text", "number": "23"})

    def test_json_fault_names_the_value_and_its_steps(self):
        code, out, _ = run_cli(["--explain", "--format=json", ZERO_DIVISOR])
        self.assertEqual(code, 1)
        [record] = json.loads(out)
        fault = record["explanation"]["fault"]
        self.assertEqual((fault["kind"], fault["value"]), ("division_by_zero", "attack_interval"))
        self.assertEqual(fault["steps"][-1]["result"]["kind"], "none")
        self.assertEqual(len(record["explanation"]["values"]), 15)
        self.assertTrue(record["error"])

    def test_refused_with_table_and_csv(self):
        self.assertUsageErrors([
            ("table", ["--explain", "--format=table"], "--explain"),
            ("csv", ["--format=csv", "--explain"], "--explain"),
            ("a value", ["--explain=1"], "explain"),
        ])


# A link the page writes for Pudge with Bracer and Power Treads set to
# agility, 2.5 typed into the bonus armour box, at level 11.
PAGE_LINK = ("https://example.org/dotacalc.html#level=11&primary=str&hero=pudge&item=bracer"
             "&item=power_treads:agi&bonus-armor=2.5&decimal-separator=.")
PAGE_LINK_OPTIONS = ["--level=11", "--primary=str", "--hero=pudge", "--item=bracer",
                     "--item=power_treads:agi", "--bonus-armor=2.5", "--decimal-separator=."]
PUDGE_AT_11 = ["--hero=pudge", "--level=11"]
WITH_YASHA = "--compare-with=hero=pudge&item=yasha"


def exact_difference(this, other):
    """this - other by Python's decimal arithmetic, as a Decimal."""
    with decimal.localcontext() as context:
        context.prec = 10000
        return decimal.Decimal(this) - decimal.Decimal(other)


def compared_csv(args):
    code, out, err = run_cli(args + ["--format=csv"])
    return code, list(csv.DictReader(io.StringIO(out))), err


class Compare(CliTestCase):
    """--compare-with: each value in both builds and this minus the other."""

    def test_yasha_changes_agility_armour_attack_and_move_speed(self):
        code, rows, _ = compared_csv(PUDGE_AT_11 + [WITH_YASHA])
        self.assertEqual(code, 0)
        self.assertEqual(len(rows), 20)
        changed = {row["value"]: row["difference"] for row in rows if row["difference"] != "0"}
        self.assertEqual(changed, {"bonus_agi": "-16", "armor_bonus": "-2.24",
                                   "armor_reduction_pct": "-8.6", "attack_interval": "+0.26",
                                   "move_speed": "-29"})
        move = next(row for row in rows if row["value"] == "move_speed")
        self.assertEqual((move["level"], move["this"], move["other"]), ("11", "285", "314"))

    def test_differences_are_exact_decimal_subtraction(self):
        huge = ["--bonus-hp=0", "--initial-defense=1E300"]
        cases = [
            ("items", ["--hero=pudge", "--all-levels", WITH_YASHA]),
            ("an armour of 1E300", huge + ["--levels=1-3", "--compare-with=level=1"]),
            ("negative values", ["--bonus-str=-30", "--levels=1-3",
                                 "--compare-with=bonus-str=20&bonus-armor=-7.5"]),
        ]
        for name, args in cases:
            with self.subTest(name):
                _, rows, _ = compared_csv(args)
                self.assertTrue(rows)
                for row in rows:
                    expected = exact_difference(row["this"], row["other"])
                    self.assertEqual(exact_difference(row["difference"], "0"), expected, row)
                    self.assertEqual(row["difference"][0] if expected else row["difference"],
                                     "+" if expected > 0 else "-" if expected else "0", row)

    def test_the_other_build_at_this_builds_levels(self):
        _, rows, _ = compared_csv(["--levels=2-3", "--compare-with=level=25&hero=axe"])
        self.assertEqual(sorted({row["level"] for row in rows}), ["2", "3"])
        levels = [row for row in rows if row["value"] == "level"]
        self.assertEqual([row["difference"] for row in levels], ["0", "0"])

    def test_failed_level_has_empty_differences(self):
        code, rows, _ = compared_csv(["--levels=1-2", "--compare-with=bonus-attack-speed-pct=-117"])
        self.assertEqual(code, 1)
        # Level 1's divisor is zero; at level 2 one more point of agility makes it 0.01.
        interval = [row for row in rows if row["value"] == "attack_interval"]
        self.assertEqual([(row["other"], row["difference"]) for row in interval],
                         [("", ""), ("150.00", "-148.73")])
        armor = next(row for row in rows if row["value"] == "armor")
        self.assertEqual(armor["difference"], "0")

    def test_table_by_default_and_json(self):
        code, out, _ = run_cli(PUDGE_AT_11 + [WITH_YASHA])
        self.assertEqual(code, 0)
        lines = out.splitlines()
        self.assertEqual(lines[:2], ["本方案：帕吉 · 11级", "基准：帕吉 · 11级 · 夜叉"])
        self.assertEqual(lines[2].split(), ["等级", "值", "本方案", "基准", "差值"])
        self.assertIn("移动速度 move_speed", out)
        self.assertEqual(lines[19].split()[-3:], ["285", "314", "-29"])
        _, out, _ = run_cli(PUDGE_AT_11 + [WITH_YASHA, "--format=json"])
        records = json.loads(out)
        _, rows, _ = compared_csv(PUDGE_AT_11 + [WITH_YASHA])
        self.assertEqual([{k: v for k, v in record.items() if k != "level"} for record in records],
                         [{k: v for k, v in row.items() if k != "level"} for row in rows])
        self.assertEqual(records[16]["level"], 11)

    def test_table_in_the_separator_in_force(self):
        _, out, _ = run_cli(PUDGE_AT_11 + [WITH_YASHA, "--decimal-separator=,"])
        self.assertIn("-2,24", out)

    def test_refusals(self):
        self.assertUsageErrors([
            ("a part the page ignores", ["--compare-with=level=30"], "level=30"),
            ("an unknown name", ["--compare-with=foo=1"], "foo=1"),
            ("an unknown hero", ["--compare-with=hero=pudeg"], "pudge"),
            ("a seventh item", ["--compare-with=" + "&".join(["item=bracer"] * 7)], "7"),
            ("the report format", [WITH_YASHA, "--format=report"], "--compare-with"),
            ("with --explain", [WITH_YASHA, "--explain"], "--compare-with"),
        ])

    def test_unreadable_box_of_the_other_build(self):
        code, out, err = run_cli(["--compare-with=bonus-str=x"])
        self.assertEqual((code, out), (1, ""))
        self.assertTrue(err.startswith("dotacalc-cli: --compare-with: --bonus-str"), err)


class Link(CliTestCase):
    """--link runs a link copied from the page as it is."""

    def test_page_link_runs_as_its_options(self):
        for fmt in ("report", "csv"):
            with self.subTest(fmt):
                linked = run_cli(["--link=" + PAGE_LINK, "--format=" + fmt])
                typed = run_cli(PAGE_LINK_OPTIONS + ["--format=" + fmt])
                self.assertEqual(linked, typed)
                self.assertEqual(linked[0], 0)

    def test_options_given_win_over_the_link(self):
        cases = [
            ("a box", ["--bonus-armor=1"], ["--bonus-armor=1"]),
            ("the level", ["--level=3"], ["--level=3"]),
            ("levels", ["--levels=1-2"], ["--levels=1-2"]),
            ("the hero, whose primary the link's primary= keeps", ["--hero=axe"], ["--hero=axe"]),
            ("the items", ["--item=yasha"], ["--item=yasha"]),
        ]
        for name, given, replaced in cases:
            with self.subTest(name):
                kept = [option for option in PAGE_LINK_OPTIONS
                        if option.split("=")[0] not in {r.split("=")[0] for r in replaced}
                        and not (option.startswith("--level=") and replaced[0].startswith("--levels"))]
                for order in (["--link=" + PAGE_LINK] + given, given + ["--link=" + PAGE_LINK]):
                    self.assertEqual(run_cli(order + ["--format=csv"]),
                                     run_cli(kept + replaced + ["--format=csv"]))

    def test_a_link_hero_gives_its_primary(self):
        self.assertEqual(run_cli(["--link=hero=axe&level=4", "--format=csv"]),
                         run_cli(["--hero=axe", "--level=4", "--format=csv"]))

    def test_a_link_with_the_pages_baseline_compares_with_it(self):
        baseline = "level=11&primary=str&hero=pudge"
        link = PAGE_LINK + "&vs=" + urllib.parse.quote(baseline, safe="")
        for fmt in ([], ["--format=csv"], ["--format=json"]):
            with self.subTest(fmt=fmt):
                compared = run_cli(["--link=" + link] + fmt)
                self.assertEqual(compared[0], 0)
                self.assertEqual(compared, run_cli(["--link=" + PAGE_LINK,
                                                    "--compare-with=" + baseline] + fmt))
        cases = [
            ("--compare-with wins", [WITH_YASHA],
             ["--link=" + PAGE_LINK, WITH_YASHA]),
            ("--explain runs this build", ["--explain"], ["--link=" + PAGE_LINK, "--explain"]),
            ("so does the report format", ["--format=report"],
             ["--link=" + PAGE_LINK, "--format=report"]),
        ]
        for name, given, alone in cases:
            with self.subTest(name):
                self.assertEqual(run_cli(["--link=" + link] + given), run_cli(alone))

    def test_refusals(self):
        self.assertUsageErrors([
            ("a bad part of the baseline", ["--link=level=2&vs=level%3D30"], "vs=: \"level=30\""),
            ("a bad escape", ["--link=hero=%E6%9"], "%E6%9"),
            ("a name given twice", ["--link=level=2&level=3"], "level=3"),
            ("an unknown item", ["--link=item=yasa"], "yasha"),
            ("a baseline inside a baseline", ["--compare-with=vs=level%3D2"],
             '--compare-with: "vs=level%3D2": a baseline cannot hold a baseline'),
            ("a baseline inside a link's baseline", ["--link=level=2&vs=vs%3Dlevel%253D2"],
             '--link: vs=: "vs=level%3D2": a baseline cannot hold a baseline'),
            ("a name of the page's script objects", ["--link=level=2&toString=1"],
             '"toString=1": not a name the link knows'),
            ("the same inside the baseline", ["--compare-with=__proto__=1"],
             '"__proto__=1": not a name the link knows'),
        ])


if __name__ == "__main__":
    main(__doc__)
