#!/usr/bin/env python3
"""End-to-end tests of dotacalc-cli: the program is run as a player or a
script runs it, and its standard output, standard error and exit status are
compared with what they must be.

Usage: cli_end_to_end_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
"""

import os
import subprocess
import sys
import tempfile
import unittest

CLI = None  # set from the command line in main()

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

# Every box option the command-line interface promises, with the box's
# caption and initial text.
BOX_OPTIONS = {
    "--initial-str": ("初始力量", "15"), "--initial-agi": ("初始敏捷", "17"),
    "--initial-int": ("初始智力", "22"), "--str-growth": ("力量成长", "2.5"),
    "--agi-growth": ("敏捷成长", "1.4"), "--int-growth": ("智力成长", "2.6"),
    "--base-hp": ("附加血量", "150"), "--base-attack-interval": ("基础攻击间隔", "1.50"),
    "--item-magic-resist-pct": ("物品提供魔抗", "0"),
    "--initial-damage-min": ("初始攻击力", "44"), "--initial-damage-max": ("初始攻击力", "56"),
    "--initial-defense": ("初始防护(Def)", "0"), "--initial-move-speed": ("初始移速", "295"),
    "--bonus-str": ("额外力量", "0"), "--bonus-agi": ("额外敏捷", "0"),
    "--bonus-int": ("额外智力", "0"), "--bonus-hp": ("额外Hp", "0"), "--bonus-mp": ("额外Mp", "0"),
    "--bonus-base-damage-pct": ("额外基础攻击力", "0"), "--bonus-damage": ("额外攻击力", "0"),
    "--bonus-armor": ("额外护甲", "0"), "--bonus-move-speed-pct": ("额外移动速度", "0"),
    "--bonus-move-speed": ("额外移动速度", "0"), "--bonus-attack-speed-pct": ("额外攻击速度", "0"),
    "--bonus-hp-regen": ("额外回血速度", "0"), "--bonus-mp-regen-pct": ("额外回魔速度", "0"),
    "--bonus-mp-regen": ("额外回魔速度", "0"), "--skill-magic-resist-pct": ("技能提供魔抗", "0"),
}


def run_cli(args, locale="C", locale_path=None):
    env = dict(os.environ)
    for name in ("LANG", "LANGUAGE", "LC_NUMERIC", "LOCPATH"):
        env.pop(name, None)
    env["LC_ALL"] = locale
    if locale_path is not None:
        env["LOCPATH"] = locale_path
    completed = subprocess.run([CLI] + list(args), capture_output=True, env=env,
                               timeout=60, check=False)
    return completed.returncode, completed.stdout.decode("utf-8"), completed.stderr.decode("utf-8")


def as_output(lines):
    return "".join(line + "\n" for line in lines)


class CliTestCase(unittest.TestCase):
    maxDiff = None

    def assertPrints(self, args, lines, status, locale="C", locale_path=None):
        code, out, err = run_cli(args, locale, locale_path)
        self.assertEqual(out, as_output(lines))
        self.assertEqual(err, "")
        self.assertEqual(code, status)


class FullReports(CliTestCase):
    """Arguments that give the fifteen report lines and exit status 0."""

    CASES = [
        ("no options: the window's initial state", [], DEFAULT_REPORTS[1]),
        ("level 6", ["--level=6"], DEFAULT_REPORTS[6]),
        ("level 25", ["--level=25"], DEFAULT_REPORTS[25]),
        ("level given as a separate argument", ["--level", "6"], DEFAULT_REPORTS[6]),
        ("the primary attribute spelt out", ["--primary=int"], DEFAULT_REPORTS[1]),
        ("every bonus box filled in", EQUIPPED_HERO_ARGS, EQUIPPED_HERO_REPORT),
        ("strength primary moves the damage range by strength",
         ["--level=6", "--primary=str"], with_line(DEFAULT_REPORTS[6], 6, "攻击力:56～68+0")),
        ("agility primary moves the damage range by agility",
         ["--level", "6", "--primary", "agi"], with_line(DEFAULT_REPORTS[6], 6, "攻击力:50～62+0")),
        ("a negative value after '='", ["--bonus-str=-5"],
         with_line(with_line(with_line(DEFAULT_REPORTS[1], 3, "力量:15+-5"), 7, "Hp:340"),
                   13, "生命回复速度:0.55")),
        ("a negative value as a separate argument", ["--bonus-str", "-5"],
         with_line(with_line(with_line(DEFAULT_REPORTS[1], 3, "力量:15+-5"), 7, "Hp:340"),
                   13, "生命回复速度:0.55")),
        ("a hexadecimal text, taken as a box takes it", ["--initial-str=$1F"],
         with_line(with_line(with_line(DEFAULT_REPORTS[1], 3, "力量:31+0"), 7, "Hp:739"),
                   13, "生命回复速度:1.18")),
        ("a leading space the integer box accepts", ["--initial-str= 12"],
         with_line(with_line(with_line(DEFAULT_REPORTS[1], 3, "力量:12+0"), 7, "Hp:378"),
                   13, "生命回复速度:0.61")),
        ("trailing spaces the real box accepts", ["--base-attack-interval=1.50  "],
         DEFAULT_REPORTS[1]),
        ("a repeated option takes its last value", ["--level=25", "--level=6"],
         DEFAULT_REPORTS[6]),
        ("comma separator with every real box in commas",
         ["--decimal-separator=,"] + COMMA_REAL_BOXES, level1_report_with_separator(",")),
        ("a separator of two bytes in UTF-8",
         ["--decimal-separator=·"] + [a.replace(",", "·") for a in COMMA_REAL_BOXES],
         level1_report_with_separator("·")),
    ]

    def test_cases(self):
        for name, args, lines in self.CASES:
            with self.subTest(name, args=args):
                self.assertPrints(args, lines, 0)


class ErrorReports(CliTestCase):
    """Texts the calculation refuses: the report ends in the two error
    lines, exit status 1, and nothing on standard error."""

    CASES = [
        ("an empty box", ["--bonus-str="], ERROR_LINES),
        ("an empty real box", ["--str-growth="], ERROR_LINES),
        ("an empty box followed by another option", ["--bonus-str=", "--level=6"], ERROR_LINES),
        ("an empty box given as a separate argument", ["--initial-agi", ""], ERROR_LINES),
        ("a trailing space the integer box refuses", ["--initial-str=12 "], ERROR_LINES),
        ("a decimal part in an integer box", ["--bonus-hp-regen=1.5"], ERROR_LINES),
        ("a space inside the number", ["--bonus-mp=1 0"], ERROR_LINES),
        ("the default real texts under a comma separator", ["--decimal-separator=,"],
         ERROR_LINES),
        ("an attribute beyond the wide integer range", ["--level=2", "--str-growth=1e19"],
         ERROR_LINES),
        ("a zero attack-speed divisor stops after the armour lines",
         ["--bonus-attack-speed-pct=-117"], DEFAULT_REPORTS[1][:10] + ERROR_LINES),
    ]

    def test_cases(self):
        for name, args, lines in self.CASES:
            with self.subTest(name, args=args):
                self.assertPrints(args, lines, 1)


class UsageErrors(CliTestCase):
    """Bad arguments: exit status 2, nothing on standard output, and one line
    on standard error that names the problem."""

    CASES = [
        ("an unknown option", ["--foo=1"], "--foo"),
        ("a misspelt box", ["--initial-strength=15"], "--initial-strength"),
        ("an argument that is no option", ["15"], "15"),
        ("a level above 25", ["--level=26"], "--level"),
        ("a level of 0", ["--level=0"], "--level"),
        ("a negative level", ["--level=-1"], "--level"),
        ("a level that is not a whole number", ["--level=6.0"], "--level"),
        ("a level in hexadecimal", ["--level=0x6"], "--level"),
        ("an empty level", ["--level="], "--level"),
        ("a level with no value at the end", ["--level"], "--level"),
        ("an unknown primary attribute", ["--primary=foo"], "--primary"),
        ("a primary attribute in capitals", ["--primary=STR"], "--primary"),
        ("a separator of two characters", ["--decimal-separator=.."], "--decimal-separator"),
        ("an empty separator", ["--decimal-separator="], "--decimal-separator"),
        ("a stray text after an emptied box", ["--bonus-str=", "5"], "5"),
        ("a box with no value at the end", ["--bonus-str"], "--bonus-str"),
    ]

    def test_cases(self):
        for name, args, named in self.CASES:
            with self.subTest(name, args=args):
                code, out, err = run_cli(args)
                self.assertEqual(code, 2)
                self.assertEqual(out, "")
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.endswith("\n"), err)
                self.assertIn(named, err)


class OutputFailure(CliTestCase):
    """A report that cannot be written is not passed off as printed."""

    def test_a_full_device_gives_status_3(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        for name, args in [("report", []), ("help", ["--help"])]:
            with self.subTest(name), open("/dev/full", "wb") as full:
                completed = subprocess.run([CLI] + args, stdout=full, stderr=subprocess.PIPE,
                                           env=dict(os.environ, LC_ALL="C"), timeout=60,
                                           check=False)
                self.assertEqual(completed.returncode, 3)
                self.assertEqual(completed.stderr.decode("utf-8").count("\n"), 1)


class Help(CliTestCase):
    """--help lists every option with its box's caption and default."""

    def help_lines(self):
        code, out, err = run_cli(["--help"])
        self.assertEqual(code, 0)
        self.assertEqual(err, "")
        return out.splitlines()

    def line_of(self, lines, option):
        matching = [line for line in lines if line.strip().startswith(option + " ")]
        self.assertEqual(len(matching), 1, option)
        return matching[0]

    def test_every_box_option_with_caption_and_default(self):
        lines = self.help_lines()
        for option, (caption, default) in BOX_OPTIONS.items():
            with self.subTest(option):
                line = self.line_of(lines, option)
                self.assertIn(caption, line)
                self.assertIn("(default: %s)" % default, line)

    def test_level_primary_and_separator(self):
        lines = self.help_lines()
        for option, wanted in [("--level", "(default: 1)"), ("--primary", "(default: int)"),
                               ("--decimal-separator", "default")]:
            with self.subTest(option):
                self.assertIn(wanted, self.line_of(lines, option))


class LocaleSeparator(CliTestCase):
    """Without --decimal-separator the locale's decimal point is used."""

    @classmethod
    def setUpClass(cls):
        # A German locale, whose decimal point is ",", compiled for this test
        # alone so that nothing needs to be installed system-wide.
        cls.locale_dir = tempfile.TemporaryDirectory()
        try:
            compiled = subprocess.run(
                ["localedef", "-i", "de_DE", "-f", "UTF-8",
                 os.path.join(cls.locale_dir.name, "de_DE.UTF-8")],
                capture_output=True, check=False, timeout=120).returncode == 0
        except OSError:
            compiled = False
        cls.comma_locale = "de_DE.UTF-8" if compiled else None

    @classmethod
    def tearDownClass(cls):
        cls.locale_dir.cleanup()

    def assertPrintsInCommaLocale(self, args, lines, status):
        if self.comma_locale is None:
            self.skipTest("localedef could not build de_DE.UTF-8 (package locales missing)")
        self.assertPrints(args, lines, status, self.comma_locale, self.locale_dir.name)

    def test_c_locales_use_the_full_stop(self):
        for locale in ["C", "C.UTF-8", "POSIX", "xx_NOWHERE.UTF-8"]:
            with self.subTest(locale):
                self.assertPrints([], DEFAULT_REPORTS[1], 0, locale=locale)

    def test_a_comma_locale_reads_and_writes_commas(self):
        self.assertPrintsInCommaLocale(COMMA_REAL_BOXES, level1_report_with_separator(","), 0)

    def test_a_comma_locale_refuses_the_full_stop_texts(self):
        self.assertPrintsInCommaLocale([], ERROR_LINES, 1)

    def test_the_option_wins_over_the_locale(self):
        self.assertPrintsInCommaLocale(["--decimal-separator=."], DEFAULT_REPORTS[1], 0)


def main():
    global CLI
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    CLI = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
