#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of dotacalc-cli's explanations and comparisons:
--explain after each report and in each JSON object, a report that stops
at a fault explained up to it, and the refusal of the formats that take no
explanation.

Usage: cli_explain_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
"""

import json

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


if __name__ == "__main__":
    main(__doc__)
