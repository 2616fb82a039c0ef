# SPDX-License-Identifier: MIT
"""What the end-to-end tests of dotacalc-cli share: the program's path, a
way to run it in a chosen locale, and the reports it must print for the
heroes the tests use."""

import base64
import json
import os
import re
import subprocess
import sys
import unittest

CLI = None  # set by main()

SEPARATOR = "-" * 31
ERROR_MESSAGE = "出错，请检查输入数值"
ERROR_LINES = [SEPARATOR, ERROR_MESSAGE]

# The default inputs with primary attribute intelligence, by level.
DEFAULT_REPORTS = {
    1: [SEPARATOR, "1等级时英雄", "力量:15+0", "敏捷:17+0", "智力:22+0",
        "攻击力:44～56+0", "Hp:435", "Mp:286", "护甲:1.38+0", "护甲减少伤害:7.6%",
        "攻击速度:1.28", "移动速度:295", "生命回复速度:0.7", "魔法回复速度:0.89",
        "魔法抗性:25.0%"],
    6: [SEPARATOR, "6等级时英雄", "力量:27+0", "敏捷:23+0", "智力:35+0",
        "攻击力:57～69+0", "Hp:663", "Mp:455", "护甲:2.22+0", "护甲减少伤害:11.8%",
        "攻击速度:1.22", "移动速度:295", "生命回复速度:1.06", "魔法回复速度:1.41",
        "魔法抗性:25.0%"],
    25: [SEPARATOR, "25等级时英雄", "力量:75+0", "敏捷:50+0", "智力:84+0",
         "攻击力:106～118+0", "Hp:1575", "Mp:1092", "护甲:6+0", "护甲减少伤害:26.5%",
         "攻击速度:1.00", "移动速度:295", "生命回复速度:2.5", "魔法回复速度:3.37",
         "魔法抗性:25.0%"],
}

# A level 10 agility hero with something in every bonus box.
EQUIPPED_HERO_ARGS = [
    "--level=10", "--primary=agi", "--bonus-str=6", "--bonus-agi=10", "--bonus-int=6",
    "--bonus-hp=100", "--bonus-mp=50", "--bonus-base-damage-pct=20", "--bonus-damage=12",
    "--bonus-armor=3.5", "--bonus-move-speed-pct=10", "--bonus-move-speed=45",
    "--bonus-attack-speed-pct=30", "--bonus-hp-regen=2", "--bonus-mp-regen-pct=50",
    "--bonus-mp-regen=0.6", "--item-magic-resist-pct=15", "--skill-magic-resist-pct=20",
]
EQUIPPED_HERO_REPORT = [
    SEPARATOR, "10等级时英雄", "力量:37+6", "敏捷:29+10", "智力:45+6", "攻击力:56～68+36",
    "Hp:1067", "Mp:713", "护甲:3.06+4.9", "护甲减少伤害:32.3%", "攻击速度:0.89",
    "移动速度:374", "生命回复速度:3.54", "魔法回复速度:3.67", "魔法抗性:49.0%",
]


# The default level 1 report with another decimal separator in its reals.
def level1_report_with_separator(separator):
    return [line.replace(".", separator) for line in DEFAULT_REPORTS[1]]


def with_line(report, line_number, text):
    """The report with line `line_number` (1-based) replaced by `text`."""
    changed = list(report)
    changed[line_number - 1] = text
    return changed


# Every real box given with "," instead of ".".
COMMA_REAL_BOXES = ["--str-growth=2,5", "--agi-growth=1,4", "--int-growth=2,6",
                    "--base-attack-interval=1,50"]


# The values of a report as columns of the table, CSV and JSON, in the
# order of the report's lines.
COLUMN_NAMES = [
    "level", "str", "bonus_str", "agi", "bonus_agi", "int", "bonus_int", "damage_min",
    "damage_max", "damage_bonus", "hp", "mp", "armor", "armor_bonus", "armor_reduction_pct",
    "attack_interval", "move_speed", "hp_regen", "mp_regen", "magic_resist_pct",
]
CSV_HEADER = ",".join(COLUMN_NAMES + ["error"])


def run_cli_bytes(args, locale="C", locale_path=None):
    """Runs dotacalc-cli in `locale`: (exit status, stdout bytes, stderr bytes)."""
    env = dict(os.environ)
    for name in ("LANG", "LANGUAGE", "LC_NUMERIC", "LOCPATH"):
        env.pop(name, None)
    env["LC_ALL"] = locale
    if locale_path is not None:
        env["LOCPATH"] = locale_path
    completed = subprocess.run([CLI] + list(args), capture_output=True, env=env,
                               timeout=60, check=False)
    record_run(args, env, completed)
    return completed.returncode, completed.stdout, completed.stderr


def record_run(args, env, completed):
    """Appends the run to the file DOTACALC_CLI_RECORD names, if set, for
    replay_reports.py to run again against another build."""
    record = os.environ.get("DOTACALC_CLI_RECORD")
    if not record:
        return
    kept = {name: env[name] for name in ("LC_ALL",) if name in env}
    encoded = [base64.b64encode(os.fsencode(arg)).decode("ascii") for arg in args]
    entry = {"args": encoded, "env": kept, "status": completed.returncode,
             "stdout": base64.b64encode(completed.stdout).decode("ascii"),
             "stderr": base64.b64encode(completed.stderr).decode("ascii")}
    with open(record, "a", encoding="utf-8") as out:
        out.write(json.dumps(entry) + "\n")


def run_cli(args, locale="C", locale_path=None):
    """As run_cli_bytes, with both outputs decoded from UTF-8."""
    code, out, err = run_cli_bytes(args, locale, locale_path)
    return code, out.decode("utf-8"), err.decode("utf-8")


def as_output(lines):
    return "".join(line + "\n" for line in lines)


class CliTestCase(unittest.TestCase):
    maxDiff = None

    def assertPrints(self, args, lines, status, locale="C", locale_path=None, err_lines=()):
        code, out, err = run_cli(args, locale, locale_path)
        self.assertEqual(out, as_output(lines))
        self.assertEqual(err, as_output(err_lines))
        self.assertEqual(code, status)

    def assertUsageErrors(self, cases):
        """Each (name, args, named) case is refused with status 2, no output,
        and one line on standard error that starts with the program's name,
        holds no control character and mentions `named`."""
        for name, args, named in cases:
            with self.subTest(name, args=args):
                code, out, err = run_cli(args)
                self.assertEqual(code, 2)
                self.assertEqual(out, "")
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.endswith("\n"), err)
                self.assertTrue(err.startswith("dotacalc-cli: "), err)
                self.assertFalse([c for c in err[:-1] if ord(c) < 0x20 or ord(c) == 0x7f], err)
                self.assertIn(named, err)


def main(doc):
    """Runs the test groups of the calling script; its first argument is the
    path of dotacalc-cli, the rest go to unittest."""
    global CLI
    if len(sys.argv) < 2:
        sys.exit(doc)
    CLI = os.path.abspath(sys.argv[1])
    unittest.main(module="__main__", argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


BUILD_COST_FIELD = re.compile(r'"build_cost": [0-9]+, ')
BUILD_COST_NOTE = re.compile(r"dotacalc-cli: note: (--compare-with: )?Build cost \(物品总价\): "
                             r"[0-9]+ gold\.\n")


def without_build_cost(out, err):
    """The outputs of a picked build without its items' gold: each JSON
    object's "build_cost" and the cost's note."""
    return BUILD_COST_FIELD.sub("", out), BUILD_COST_NOTE.sub("", err)
