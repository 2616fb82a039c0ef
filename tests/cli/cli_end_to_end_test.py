#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of dotacalc-cli: the program is run as a player or a
script runs it, and its standard output, standard error and exit status are
compared with what they must be.

Usage: cli_end_to_end_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
with DOTACALC_VERSION, the version --version must print, in the environment.
"""

import os
import subprocess
import unicodedata

import cli_harness
from cli_harness import (COMMA_REAL_BOXES, CSV_HEADER, DEFAULT_REPORTS, EQUIPPED_HERO_ARGS,
                         EQUIPPED_HERO_REPORT, ERROR_LINES, CliTestCase, as_output,
                         level1_report_with_separator, main, run_cli, with_line)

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
        ("the default texts follow the separator in force",
         ["--decimal-separator=,"], level1_report_with_separator(",")),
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
    lines and exit status 1. Standard error names the box whose text does
    not convert, which the error lines do not; an arithmetic fault has no
    box to name and leaves it empty."""

    BAD_BOXES = [
        ("an empty box", ["--bonus-str="], '--bonus-str (额外力量): "" is not an integer'),
        ("an empty real box", ["--str-growth="], '--str-growth (力量成长): "" is not a real number'),
        ("an empty box followed by another option", ["--bonus-str=", "--level=6"],
         '--bonus-str (额外力量): "" is not an integer'),
        ("an empty box given as a separate argument", ["--initial-agi", ""],
         '--initial-agi (初始敏捷): "" is not an integer'),
        ("a trailing space the integer box refuses", ["--initial-str=12 "],
         '--initial-str (初始力量): "12 " is not an integer'),
        ("a decimal part in an integer box", ["--bonus-hp-regen=1.5"],
         '--bonus-hp-regen (额外回血速度): "1.5" is not an integer'),
        ("a space inside the number", ["--bonus-mp=1 0"], '--bonus-mp (额外Mp): "1 0" is not an integer'),
        ("an integer beyond 32 bits", ["--bonus-mp=2147483648"],
         '--bonus-mp (额外Mp): "2147483648" is outside the 32-bit integer range'),
        ("a real too large for a double", ["--bonus-armor=1e309"],
         '--bonus-armor (额外护甲): "1e309" is too large for a double'),
        ("a full stop given under a comma separator names the separator in force",
         ["--decimal-separator=,", "--str-growth=2.5"],
         '--str-growth (力量成长): "2.5" is not a real number; the decimal separator in force'
         ' is "," (choose one with --decimal-separator=C)'),
        ("a comma given under the full stop names it too", ["--bonus-armor=1,5"],
         '--bonus-armor (额外护甲): "1,5" is not a real number; the decimal separator in force'
         ' is "." (choose one with --decimal-separator=C)'),
        ("of two bad boxes the first read is named, not the lower number",
         ["--base-hp=x", "--bonus-str="], '--bonus-str (额外力量): "" is not an integer'),
        ("a line break in the text is escaped", ["--bonus-str=1\n2"],
         '--bonus-str (额外力量): "1\\n2" is not an integer'),
        ("an escape sequence is escaped", ["--bonus-str=\x1b[2J\x07"],
         '--bonus-str (额外力量): "\\e[2J\\a" is not an integer'),
        ("quotes, backslashes, a right-to-left override and a byte that is not UTF-8",
         [b"--bonus-str=\"\\\xe2\x80\xae\xff".decode("utf-8", "surrogateescape")],
         '--bonus-str (额外力量): "\\"\\\\\\u202e\\xff" is not an integer'),
        ("a long text is cut and its length given", ["--bonus-str=" + "力" * 30000],
         '--bonus-str (额外力量): "' + "力" * 40 + '..." (30000 characters) is not an integer'),
    ]

    FAULTS = [
        ("an attribute beyond the wide integer range", ["--level=2", "--str-growth=1e19"],
         ERROR_LINES),
        ("a zero attack-speed divisor stops after the armour lines",
         ["--bonus-attack-speed-pct=-117"], DEFAULT_REPORTS[1][:10] + ERROR_LINES),
    ]

    def test_a_bad_box_is_named(self):
        for name, args, named in self.BAD_BOXES:
            with self.subTest(name, args=args):
                code, out, err = run_cli(args)
                self.assertEqual((code, out, err),
                                 (1, as_output(ERROR_LINES), "dotacalc-cli: " + named + "\n"))

    def test_an_arithmetic_fault_names_nothing(self):
        for name, args, lines in self.FAULTS:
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
        ("a misspelt option gets a suggestion", ["--levle=6"], '(did you mean "--level"?)'),
        ("a longer spelling of a box gets a suggestion", ["--initial-strength=15"],
         '(did you mean "--initial-str"?)'),
        ("an unknown option with an escape sequence", ["--foo\x1b[2J"], '"--foo\\e[2J"'),
        ("a long unknown option is cut", ["--" + "x" * 10000], "(10002 characters)"),
        ("a level with a control character", ["--level=\x07"], '"\\a"'),
    ] + [
        ("%s as separator in the %s format" % (name, fmt),
         ["--decimal-separator=" + separator, "--format=" + fmt], "white space or a control")
        for name, separator in [("a line break", "\n"), ("a tab", "\t"), ("a space", " "),
                                ("an escape", "\x1b"), ("a no-break space", "\u00a0"),
                                ("a right-to-left override", "\u202e")]
        for fmt in ["report", "table", "csv", "json"]
    ]

    def test_cases(self):
        self.assertUsageErrors(self.CASES)


class OutputFailure(CliTestCase):
    """A report that cannot be written is not passed off as printed."""

    def test_a_reader_that_has_gone_ends_the_tool_quietly(self):
        for name, args in [("report", ["--all-levels"]), ("help", ["--help"]),
                           ("json", ["--all-levels", "--format=json"]),
                           ("listing", ["--list-items"])]:
            with self.subTest(name):
                read_end, write_end = os.pipe()
                os.close(read_end)
                try:
                    completed = subprocess.run([cli_harness.CLI] + args, stdout=write_end,
                                               stderr=subprocess.PIPE, timeout=60, check=False,
                                               env=dict(os.environ, LC_ALL="C"))
                finally:
                    os.close(write_end)
                self.assertEqual((completed.returncode, completed.stderr), (0, b""))

    def test_head_takes_one_line_and_nothing_else_is_said(self):
        for args in (["--list-items"], ["--list-heroes"], ["--all-levels"]):
            with self.subTest(args=args):
                tool = subprocess.Popen([cli_harness.CLI] + args, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=dict(os.environ, LC_ALL="C"))
                head = subprocess.run(["head", "-1"], stdin=tool.stdout, capture_output=True,
                                      timeout=60, check=False)
                tool.stdout.close()
                error = tool.stderr.read()
                tool.stderr.close()
                self.assertEqual(tool.wait(timeout=60), 0)
                self.assertEqual(error, b"")
                self.assertEqual(head.stdout.count(b"\n"), 1)

    def test_a_full_device_gives_status_3(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        for name, args in [("report", []), ("help", ["--help"]),
                           ("table", ["--all-levels", "--format=table"]),
                           ("csv", ["--format=csv"]), ("json", ["--levels=1-3", "--format=json"])]:
            with self.subTest(name), open("/dev/full", "wb") as full:
                completed = subprocess.run([cli_harness.CLI] + args, stdout=full, stderr=subprocess.PIPE,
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

    def test_layout(self):
        lines = self.help_lines()
        self.assertTrue(lines[0].startswith("Usage: dotacalc-cli "), lines[0])
        for line in lines:
            width = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
            self.assertLessEqual(width, 80, line)
        self.assertTrue([line for line in lines if line.startswith("Report bugs at ")], lines)

    def test_version(self):
        # The release's version, the CMake project's (ctest passes it on).
        version = os.environ["DOTACALC_VERSION"]
        self.assertRegex(version, r"^\d+\.\d+\.\d+$")
        for args in (["--version"], ["--level=6", "--version"]):
            with self.subTest(args=args):
                self.assertPrints(args, [f"dotacalc-cli {version}"], 0)

    def test_level_primary_and_separator(self):
        lines = self.help_lines()
        for option, wanted in [("--level", "(default: 1)"), ("--primary", "(default: int)"),
                               ("--decimal-separator", "default")]:
            with self.subTest(option):
                self.assertIn(wanted, self.line_of(lines, option))


class LocaleSeparator(CliTestCase):
    """Without --decimal-separator the locale's decimal mark is used, taken
    from the locale's name whether or not the C library has the locale (the
    window's tests run both programs on the same environments)."""

    comma_locale = "de_DE.UTF-8"

    def assertPrintsInCommaLocale(self, args, lines, status, err_lines=()):
        self.assertPrints(args, lines, status, self.comma_locale, "/nonexistent", err_lines)

    def test_c_locales_use_the_full_stop(self):
        for locale in ["C", "C.UTF-8", "POSIX", "xx_NOWHERE.UTF-8"]:
            with self.subTest(locale):
                self.assertPrints([], DEFAULT_REPORTS[1], 0, locale=locale)

    def test_a_comma_locale_reads_and_writes_commas(self):
        self.assertPrintsInCommaLocale(COMMA_REAL_BOXES, level1_report_with_separator(","), 0)

    def test_a_comma_locale_writes_the_default_texts_with_commas(self):
        self.assertPrintsInCommaLocale([], level1_report_with_separator(","), 0)

    def test_a_comma_locale_refuses_a_full_stop_given(self):
        self.assertPrintsInCommaLocale(
            ["--str-growth=2.5"], ERROR_LINES, 1,
            ['dotacalc-cli: --str-growth (力量成长): "2.5" is not a real number; the decimal'
             ' separator in force is "," (choose one with --decimal-separator=C)'])

    def test_csv_keeps_the_full_stop_in_a_comma_locale(self):
        self.assertPrintsInCommaLocale(
            COMMA_REAL_BOXES + ["--format=csv"],
            [CSV_HEADER + "\r",
             "1,15,0,17,0,22,0,44,56,0,435,286,1.38,0,7.6,1.28,295,0.7,0.89,25.0,false\r"], 0)

    def test_the_option_wins_over_the_locale(self):
        self.assertPrintsInCommaLocale(["--decimal-separator=."], DEFAULT_REPORTS[1], 0)


if __name__ == "__main__":
    main(__doc__)
