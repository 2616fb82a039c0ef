#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of dotacalc-cli over several levels: --levels,
--all-levels and the report, table, csv and json formats. Every value a
format shows must be the text of its line in that level's own report, which
the tests take from a separate run of the program at that one level.

Usage: cli_levels_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
"""

import csv
import io
import json
import os
import re
import unicodedata

from cli_harness import (COLUMN_NAMES, COMMA_REAL_BOXES, CSV_HEADER, EQUIPPED_HERO_ARGS,
                         ERROR_LINES, ERROR_MESSAGE, CliTestCase, level1_report_with_separator,
                         main, run_cli, run_cli_bytes)

ROWS_FORMATS = ["table", "csv", "json"]
FORMATS = ["report"] + ROWS_FORMATS

TABLE_HEADINGS = [
    "等级", "力量", "额外力量", "敏捷", "额外敏捷", "智力", "额外智力", "攻击力", "～",
    "额外攻击力", "Hp", "Mp", "护甲", "额外护甲", "护甲减少伤害%", "攻击速度", "移动速度",
    "生命回复速度", "魔法回复速度", "魔法抗性%",
]
TABLE_MISSING = "出错"
LEVEL_LINE_SUFFIX = "等级时英雄"

# Heroes whose every level is compared, each with its decimal separator.
HEROES = [
    ("the default hero", [], "."),
    ("the level 10 agility hero with every bonus, at all levels",
     [arg for arg in EQUIPPED_HERO_ARGS if not arg.startswith("--level=")], "."),
    ("the same hero with a comma separator, read and written",
     ["--decimal-separator=,"] + COMMA_REAL_BOXES
     + [arg.replace(".", ",") for arg in EQUIPPED_HERO_ARGS if not arg.startswith("--level=")],
     ","),
]


def report_values(lines):
    """The values of one report's lines (the error lines taken off), each the
    text between its line's fixed label and marks."""
    values = []
    for line in lines[1:]:
        if line.endswith(LEVEL_LINE_SUFFIX):
            values.append(line[:-len(LEVEL_LINE_SUFFIX)])
            continue
        body = line.split(":", 1)[1]
        values.extend(re.split("[～+]", body[:-1] if body.endswith("%") else body))
    return values


def padded(values):
    """The values of a row with None for each one the report did not reach."""
    return list(values) + [None] * (len(COLUMN_NAMES) - len(values))


def single_report(args, level):
    """(lines, values, failed) of the report of `level` alone."""
    _, out, _ = run_cli(args + ["--level=%d" % level])
    lines = out.splitlines()
    failed = lines[-2:] == ERROR_LINES
    values = report_values(lines[:-2] if failed else lines)
    return lines, padded(values or [str(level)]), failed


def single_reports(args, levels):
    return {level: single_report(args, level) for level in levels}


def full_stop(values, separator):
    return [None if v is None else v.replace(separator, ".") for v in values]


def display_width(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def table_rows(out):
    """{level: (values, failed)} of a table; checks its heading row."""
    lines = out.splitlines()
    assert lines[0].split() == TABLE_HEADINGS, lines[0]
    rows = {}
    for line in lines[1:]:
        cells = line.split()
        failed = cells[len(COLUMN_NAMES):] == [ERROR_MESSAGE]
        values = [None if c == TABLE_MISSING else c for c in cells[:len(COLUMN_NAMES)]]
        rows[int(values[0])] = (values, failed)
    return rows


def csv_rows(out):
    records = list(csv.reader(io.StringIO(out, newline="")))
    assert records[0] == COLUMN_NAMES + ["error"], records[0]
    return {int(r[0]): ([v if v != "" else None for v in r[:-1]], r[-1] == "true")
            for r in records[1:]}


def json_rows(out):
    # Numbers read as their texts, so the digits can be compared one by one.
    objects = json.loads(out, parse_float=str, parse_int=str)
    rows = {}
    for obj in objects:
        assert list(obj) == COLUMN_NAMES + ["error"], list(obj)
        rows[int(obj["level"])] = ([obj[name] for name in COLUMN_NAMES], obj["error"])
    return rows


ROWS_OF = {"table": table_rows, "csv": csv_rows, "json": json_rows}


class LevelsTestCase(CliTestCase):

    def assertRowsMatchSingleReports(self, args, levels_arg, levels, separator, status):
        """Each format's rows are the single reports' values, the report format
        their lines one after the other."""
        singles = single_reports(args, levels)
        for fmt in FORMATS:
            with self.subTest(format=fmt):
                code, out, err = run_cli(args + [levels_arg, "--format=" + fmt])
                self.assertEqual((code, err), (status, ""))
                if fmt == "report":
                    self.assertEqual(out.splitlines(),
                                     [line for level in levels for line in singles[level][0]])
                    continue
                expected = {}
                for level, (_, values, failed) in singles.items():
                    if fmt != "table":
                        values = full_stop(values, separator)
                    expected[level] = (values, failed)
                rows = ROWS_OF[fmt](out)
                self.assertEqual(list(rows), list(levels))
                self.assertEqual(rows, expected)


class LevelValues(LevelsTestCase):
    """Every value of every level in every format is its report line's text."""

    def test_all_levels_of_each_hero(self):
        for name, args, separator in HEROES:
            with self.subTest(name):
                self.assertRowsMatchSingleReports(args, "--all-levels", range(1, 26), separator, 0)

    def test_the_csv_and_json_of_a_comma_hero_hold_full_stops(self):
        _, args, _ = HEROES[2]
        code, out, _ = run_cli(args + ["--level=10", "--format=csv"])
        self.assertEqual(code, 0)
        record = next(csv.DictReader(io.StringIO(out, newline="")))
        self.assertEqual((record["armor"], record["armor_bonus"], record["hp_regen"]),
                         ("3.06", "4.9", "3.54"))
        _, out, _ = run_cli(args + ["--level=10", "--format=json"])
        self.assertEqual(json.loads(out)[0]["armor_bonus"], 4.9)


class LevelSelection(LevelsTestCase):
    """--levels, --all-levels and --level choose the rows, in level order."""

    CASES = [
        ("a range", ["--levels=5-9"], [5, 6, 7, 8, 9]),
        ("a range of one", ["--levels=7-7"], [7]),
        ("a single level", ["--levels=25"], [25]),
        ("a level with a leading zero", ["--levels=03-04"], [3, 4]),
        ("every level", ["--all-levels"], list(range(1, 26))),
        ("the one --level of a report", ["--level=6"], [6]),
        ("no level at all: level 1, as for the report", [], [1]),
    ]

    def test_cases(self):
        for name, args, levels in self.CASES:
            for fmt in ROWS_FORMATS:
                with self.subTest(name, format=fmt):
                    code, out, err = run_cli(args + ["--format=" + fmt])
                    self.assertEqual((code, err), (0, ""))
                    self.assertEqual(list(ROWS_OF[fmt](out)), levels)
            with self.subTest(name, format="report"):
                _, out, _ = run_cli(args)
                self.assertEqual([line for line in out.splitlines()
                                  if line.endswith(LEVEL_LINE_SUFFIX)],
                                 ["%d%s" % (level, LEVEL_LINE_SUFFIX) for level in levels])


class Readers(LevelsTestCase):
    """The csv loads in a CSV reader and the json in a JSON parser, with the
    rows and keys a program expects."""

    def test_csv(self):
        code, out, _ = run_cli_bytes(["--all-levels", "--format=csv"])
        self.assertEqual(code, 0)
        self.assertTrue(out.endswith(b"\r\n"))
        self.assertNotIn(b"\n", out.replace(b"\r\n", b""), "every line ends in CRLF")
        reader = csv.DictReader(io.StringIO(out.decode("utf-8"), newline=""))
        records = list(reader)
        self.assertEqual(",".join(reader.fieldnames), CSV_HEADER)
        self.assertEqual([r["level"] for r in records], [str(n) for n in range(1, 26)])
        self.assertEqual({r["error"] for r in records}, {"false"})
        self.assertEqual((records[24]["armor"], records[24]["attack_interval"]), ("6", "1.00"))

    def test_json(self):
        code, out, _ = run_cli(["--all-levels", "--format=json"])
        self.assertEqual(code, 0)
        objects = json.loads(out)
        self.assertEqual([obj["level"] for obj in objects], list(range(1, 26)))
        for obj in objects:
            self.assertEqual(list(obj), COLUMN_NAMES + ["error"])
            self.assertIs(obj["error"], False)
            for name in COLUMN_NAMES:
                self.assertIsInstance(obj[name], (int, float), name)
        self.assertEqual((objects[0]["armor"], objects[0]["magic_resist_pct"]), (1.38, 25.0))

    def test_json_keeps_the_report_digits_of_large_values(self):
        # 1E300 is the report's text of the armour; a JSON library left to
        # itself would write 1e+300.
        code, out, _ = run_cli(["--initial-defense=1e300", "--bonus-armor=5e299",
                                "--format=json"])
        self.assertEqual(code, 0)
        self.assertIn('"armor": 1E300, "armor_bonus": 5E299,', out)
        self.assertEqual(json.loads(out)[0]["armor"], 1e300)

    def test_json_writes_numbers_beyond_the_double_range(self):
        code, out, err = run_cli(["--bonus-armor=1.7976931348623157e308", "--format=json"])
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(json.loads(out, parse_float=str)[0]["armor_bonus"],
                         "1.79769313486232E308")


class BadBoxes(LevelsTestCase):
    """A box text that does not convert stops every format before any
    output: standard error names the box, the report format prints the two
    error lines, the others nothing, exit status 1."""

    CASES = [
        ("an empty box", ["--bonus-str="], '--bonus-str (额外力量): "" is not an integer'),
        ("a real beyond a double", ["--str-growth=1e309"],
         '--str-growth (力量成长): "1e309" is too large for a double'),
        ("a full stop given under a comma separator",
         ["--decimal-separator=,", "--agi-growth=1.4"],
         '--agi-growth (敏捷成长): "1.4" is not a real number; the decimal separator in force'
         ' is "," (choose one with --decimal-separator=C)'),
    ]

    def test_cases(self):
        for name, args, named in self.CASES:
            for levels in [[], ["--levels=1-3"], ["--all-levels"]]:
                for fmt in FORMATS:
                    with self.subTest(name, levels=levels, format=fmt):
                        code, out, err = run_cli(args + levels + ["--format=" + fmt])
                        wanted_out = "\n".join(ERROR_LINES) + "\n" if fmt == "report" else ""
                        self.assertEqual((code, out, err),
                                         (1, wanted_out, "dotacalc-cli: " + named + "\n"))


class LevelFaults(LevelsTestCase):
    """An arithmetic fault at some levels fails those alone: their rows hold
    the values before the fault and the error marker, the other levels are
    complete, exit status 1."""

    CASES = [
        # S = BonusAgi + AgiAtLevel + pct is -100 at level 1 alone.
        ("a zero attack-speed divisor at level 1", ["--bonus-attack-speed-pct=-117"], "1-3",
         {1: 15}),
        ("an attribute beyond the wide integers from level 2", ["--str-growth=1e19"], "1-3",
         {2: 1, 3: 1}),
        ("a total armour beyond a double", ["--initial-defense=1e308", "--bonus-armor=1e308"],
         "1-2", {1: 14, 2: 14}),
    ]

    def test_cases(self):
        for name, args, levels_text, failed_counts in self.CASES:
            with self.subTest(name):
                first, last = map(int, levels_text.split("-"))
                levels = range(first, last + 1)
                singles = single_reports(args, levels)
                for level, (_, values, failed) in singles.items():
                    reached = len([v for v in values if v is not None])
                    self.assertEqual(failed, level in failed_counts, level)
                    self.assertEqual(reached, failed_counts.get(level, len(COLUMN_NAMES)), level)
                self.assertRowsMatchSingleReports(args, "--levels=" + levels_text, levels, ".", 1)

    def test_the_table_marks_the_failed_row(self):
        _, out, _ = run_cli(["--bonus-attack-speed-pct=-117", "--levels=1-2", "--format=table"])
        level1, level2 = out.splitlines()[1:]
        self.assertEqual(level1.split()[-6:], [TABLE_MISSING] * 5 + [ERROR_MESSAGE])
        self.assertEqual(level2.split()[-2:], ["0.97", "25.0"])


class Alignment(LevelsTestCase):
    """Every line of a table has the same display width, and each column
    ends at the same display column on every line (a CJK character is two
    columns wide)."""

    CASES = [
        ("the default hero", ["--all-levels"]),
        ("the level 10 agility hero", HEROES[1][1] + ["--all-levels"]),
        ("a comma separator", HEROES[2][1] + ["--all-levels"]),
        ("a failed level with its error column", ["--bonus-attack-speed-pct=-117", "--levels=1-3"]),
        ("levels with no values", ["--str-growth=1e19", "--levels=1-3"]),
        ("a separator of two bytes", ["--decimal-separator=·"]
         + [a.replace(",", "·") for a in COMMA_REAL_BOXES] + ["--levels=1-5"]),
    ]

    @staticmethod
    def column_ends(line):
        return [display_width(line[:match.end()]) for match in re.finditer(r"\S+", line)]

    def test_cases(self):
        for name, args in self.CASES:
            with self.subTest(name):
                _, out, _ = run_cli(args + ["--format=table"])
                lines = out.splitlines()
                self.assertEqual(len({display_width(line) for line in lines}), 1, out)
                ends = [self.column_ends(line)[:len(COLUMN_NAMES)] for line in lines]
                self.assertEqual(len({tuple(e) for e in ends}), 1, out)


class LevelUsageErrors(LevelsTestCase):
    """Bad levels and formats: exit status 2, nothing on standard output,
    one line on standard error that names the problem."""

    PLUS_REAL_BOXES = [a.replace(",", "+") for a in COMMA_REAL_BOXES]

    CASES = [
        ("a range that runs backwards", ["--levels=10-5"], '"10-5"'),
        ("a range beyond 25", ["--levels=5-26"], '"5-26"'),
        ("a range from 0", ["--levels=0-5"], '"0-5"'),
        ("a level beyond 25", ["--levels=26"], '"26"'),
        ("a level far beyond 25", ["--levels=1-99999999999"], '"1-99999999999"'),
        ("an empty range", ["--levels="], "--levels"),
        ("a range with no end", ["--levels=3-"], '"3-"'),
        ("a negative level", ["--levels=-3"], '"-3"'),
        ("three numbers", ["--levels=1-2-3"], '"1-2-3"'),
        ("letters", ["--levels=a-b"], '"a-b"'),
        ("a space before the level", ["--levels= 6"], '" 6"'),
        ("a range with spaces", ["--levels=1 - 3"], '"1 - 3"'),
        ("--levels with --level", ["--levels=1-5", "--level=3"], "--level"),
        ("--levels with --all-levels", ["--levels=1-5", "--all-levels"], "--all-levels"),
        ("--all-levels with --level", ["--all-levels", "--level=3"], "--level"),
        ("a value for --all-levels", ["--all-levels=3"], "all-levels"),
        ("a value that would switch --all-levels off", ["--all-levels=0"], "all-levels"),
        ("an unknown format", ["--format=xml"], '"xml"'),
        ("a format in capitals", ["--format=CSV"], '"CSV"'),
    ]

    def test_cases(self):
        self.assertUsageErrors(self.CASES)

    def test_the_report_takes_any_separator(self):
        self.assertPrints(["--decimal-separator=+"] + self.PLUS_REAL_BOXES,
                          level1_report_with_separator("+"), 0)


class MarkSeparators(LevelsTestCase):
    """A separator that is also one of the report's marks or a character of
    its numbers still gives a correct table, CSV and JSON: the table shows
    the separator where the full-stop run shows ".", CSV and JSON are the
    full-stop run's, byte for byte."""

    HERO = [arg for arg in EQUIPPED_HERO_ARGS if not arg.startswith("--level=")] + ["--all-levels"]

    def run_with(self, separator, fmt):
        args = ["--decimal-separator=" + separator, "--format=" + fmt]
        args += [a.replace(",", separator) for a in COMMA_REAL_BOXES]
        args += [a.replace(".", separator) for a in self.HERO]
        code, out, err = run_cli(args)
        self.assertEqual((code, err), (0, ""))
        return out

    def test_separators(self):
        full_stop = {fmt: self.run_with(".", fmt) for fmt in ROWS_FORMATS}
        for separator in ["+", "E", "-", "%", "～"]:
            with self.subTest(separator=separator):
                for fmt in ["csv", "json"]:
                    self.assertEqual(self.run_with(separator, fmt), full_stop[fmt], fmt)
                cells = [line.split() for line in self.run_with(separator, "table").splitlines()]
                wanted = [[cell.replace(".", separator) if n else cell
                           for cell in line.split()]
                          for n, line in enumerate(full_stop["table"].splitlines())]
                self.assertEqual(cells, wanted)


class AskedStatistics(LevelsTestCase):
    """--statistics adds statistics no column shows by default after the
    default columns of every format and of the comparison, and to the
    explanation; the default columns stay as they are without it."""

    ARGS = [arg for arg in EQUIPPED_HERO_ARGS if not arg.startswith("--level=")] + ["--levels=1-3"]
    ASKED = ["--statistics=armor_total"]

    def explained_texts(self, key):
        """The text the explanation gives `key` at each level: the value it
        computes for itself."""
        _, out, _ = run_cli(self.ARGS + self.ASKED + ["--format=json", "--explain"])
        values = [o["explanation"]["values"] for o in json.loads(out)]
        return [next(v["text"] for v in level if v["value"] == key) for level in values]

    def test_every_format_adds_the_asked_columns_after_the_default_ones(self):
        totals = self.explained_texts("armor_total")
        for fmt in ROWS_FORMATS:
            with self.subTest(format=fmt):
                _, plain, _ = run_cli(self.ARGS + ["--format=" + fmt])
                code, out, err = run_cli(self.ARGS + self.ASKED + ["--format=" + fmt])
                self.assertEqual((code, err), (0, ""))
                if fmt == "csv":
                    records = list(csv.reader(io.StringIO(out)))
                    self.assertEqual(records[0], COLUMN_NAMES + ["armor_total", "error"])
                    self.assertEqual([r[:-2] + r[-1:] for r in records[1:]],
                                     list(csv.reader(io.StringIO(plain)))[1:])
                    self.assertEqual([r[-2] for r in records[1:]], totals)
                elif fmt == "json":
                    objects = json.loads(out, parse_float=str)
                    self.assertEqual([str(o.pop("armor_total")) for o in objects], totals)
                    self.assertEqual(objects, json.loads(plain, parse_float=str))
                else:
                    lines = out.splitlines()
                    self.assertTrue(lines[0].endswith("  总护甲"), lines[0])
                    self.assertEqual([line.split()[-1] for line in lines[1:]], totals)

    def test_lists_and_repeats_name_each_statistic_once(self):
        once = run_cli(self.ARGS + self.ASKED + ["--format=csv"])
        for asked in (["--statistics=str,armor_total"],
                      ["--statistics=armor_total", "--statistics=armor_total,hp"]):
            with self.subTest(asked=asked):
                self.assertEqual(run_cli(self.ARGS + asked + ["--format=csv"]), once)

    def test_the_comparison_adds_the_asked_values_with_their_differences(self):
        args = ["--hero=pudge", "--level=11", "--compare-with=hero=pudge&item=yasha",
                "--format=csv"]
        _, plain, plain_err = run_cli(args)
        code, out, err = run_cli(args + self.ASKED)
        self.assertEqual((code, err), (0, plain_err))
        self.assertEqual(out, plain + "11,armor_total,3.06,5.3,-2.24\r\n")

    def test_the_report_keeps_its_lines_and_explains_the_asked_statistic(self):
        _, plain, _ = run_cli(["--explain"])
        code, out, err = run_cli(["--explain"] + self.ASKED)
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.startswith(plain), out)
        self.assertTrue(out[len(plain):].startswith("总护甲(armor_total) = 1.38\n"), out)

    USAGE_CASES = [
        ("a misspelt key", ["--statistics=armr_total", "--format=csv"],
         '"armr_total" is not the key of a statistic (did you mean "armor_total"?)'),
        ("a key close to none", ["--statistics=foo", "--format=csv"],
         "the keys are the CSV header's and armor_total"),
        ("an empty key after a comma", ["--statistics=armor_total,", "--format=csv"],
         '"" is not the key of a statistic;'),
        ("the report, which has no columns", ["--statistics=armor_total"],
         "--statistics: the report shows its fifteen lines"),
        ("a listing", ["--statistics=armor_total", "--list-heroes"], "--list-heroes"),
    ]

    def test_usage_errors(self):
        self.assertUsageErrors(self.USAGE_CASES)


class TableExample(LevelsTestCase):
    """--help names the table example, and the README shows what the program
    prints for it."""

    COMMAND = "--levels=1-3 --format=table"

    def example_output(self):
        code, out, _ = run_cli(self.COMMAND.split())
        self.assertEqual(code, 0)
        return out

    def test_help(self):
        _, help_text, _ = run_cli(["--help"])
        self.assertIn("\n  dotacalc-cli %s\n" % self.COMMAND, help_text)

    def test_readme(self):
        readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
        with open(readme, encoding="utf-8") as text:
            self.assertIn("$ build/bin/dotacalc-cli %s\n%s```" % (self.COMMAND, self.example_output()),
                          text.read())


if __name__ == "__main__":
    main(__doc__)
