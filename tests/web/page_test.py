# SPDX-License-Identifier: MIT
"""Browser tests of the one-file page: headless Chromium opens it from disk
and a person's keys and clicks drive it; every report, table row and CSV
byte is compared with what dotacalc-cli prints for the same inputs.

/usr/bin/python3 page_test.py PAGE DOTACALC_CLI OUT_DIR [unittest arguments]
OUT_DIR receives the screenshots.
"""
import csv
import io
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import chromium, open_page, set_viewport

PAGE = CLI = OUT_DIR = None
driver = None

ABOUT_CP936_LENGTHS = [31, 51, 95, 64, 34, 70, 0, 17]
ERROR_LINES = ["-------------------------------", "出错，请检查输入数值"]

# Level, primary attribute and the boxes that differ from their initial
# texts, by their command-line names.
REPORT_CASES = [
    ("defaults, level 1", 1, "int", {}),
    ("defaults, level 6", 6, "int", {}),
    ("defaults, level 25", 25, "int", {}),
    ("strength primary", 6, "str", {}),
    ("agility primary", 6, "agi", {}),
    ("items of every kind", 10, "agi", {
        "bonus-str": "6", "bonus-agi": "10", "bonus-int": "6", "bonus-hp": "100",
        "bonus-mp": "50", "bonus-base-damage-pct": "20", "bonus-damage": "12",
        "bonus-armor": "3.5", "bonus-move-speed-pct": "10", "bonus-move-speed": "45",
        "bonus-attack-speed-pct": "30", "bonus-hp-regen": "2", "bonus-mp-regen-pct": "50",
        "bonus-mp-regen": "0.6", "item-magic-resist-pct": "15", "skill-magic-resist-pct": "20"}),
    ("ties to even", 1, "int", {"bonus-base-damage-pct": "100", "initial-damage-max": "55",
                                "bonus-move-speed-pct": "10"}),
    ("32-bit wrap", 2, "int", {"str-growth": "1E10"}),
    ("reduction divisor near zero", 1, "int", {
        "initial-defense": "1", "initial-agi": "0", "agi-growth": "0",
        "bonus-armor": "-16.666666666666668"}),
    ("empty box", 1, "int", {"bonus-str": ""}),
    ("attribute fault", 2, "int", {"str-growth": "1E19"}),
    ("armour overflow", 1, "int", {"initial-defense": "1E308", "bonus-armor": "1E308"}),
    ("attack speed divisor zero", 1, "int", {"bonus-attack-speed-pct": "-117"}),
]

WINDOW_TAB_ORDER = (
    [f"Edit{n}" for n in range(1, 7)] + ["ScrollBar1", "Edit10", "Edit11", "Edit12", "Edit13",
                                        "RadioButton3"]
    + [f"Edit{n}" for n in range(14, 28)] + ["Edit9", "Edit28", "Button1", "Memo1", "Button2",
                                             "Button3", "Edit7", "Edit8"])


def cli_output(level, primary, boxes, *extra):
    args = [CLI, f"--level={level}", f"--primary={primary}", *extra]
    args += [f"--{name}={text}" for name, text in boxes.items()]
    env = dict(os.environ, LC_ALL="C")
    return subprocess.run(args, capture_output=True, env=env).stdout.decode("utf-8")


def cli_all_levels_csv(primary, boxes):
    args = [CLI, "--all-levels", "--format=csv", f"--primary={primary}"]
    args += [f"--{name}={text}" for name, text in boxes.items()]
    return subprocess.run(args, capture_output=True, env=dict(os.environ, LC_ALL="C")).stdout


def by_id(element_id):
    return driver.find_element(By.ID, element_id)


def js(script, *args):
    return driver.execute_script(script, *args)


def box_of_option(name):
    return driver.find_element(By.CSS_SELECTOR, f'input[data-option="{name}"]')


def type_into(element, text):
    element.click()
    element.send_keys(Keys.CONTROL, "a")
    element.send_keys(Keys.DELETE)
    if text:
        element.send_keys(text)


def set_level(level):
    scroll_bar = by_id("ScrollBar1")
    scroll_bar.send_keys(Keys.HOME)
    for _ in range(level - 1):
        scroll_bar.send_keys(Keys.ARROW_RIGHT)


def fill_in(level, primary, boxes):
    for name, text in boxes.items():
        type_into(box_of_option(name), text)
    set_level(level)
    code = {"str": 1, "agi": 2, "int": 3}[primary]
    by_id(f"RadioButton{code}").click()


def pane():
    return by_id("Memo1").get_attribute("value")


def active_id():
    return js("return document.activeElement.id")


def table_rows():
    return js("""return [...document.querySelectorAll('#LevelTable tbody tr')]
                 .map((row) => [...row.cells].map((cell) => cell.textContent));""")


class PageCase(unittest.TestCase):
    fragment = ""

    def setUp(self):
        set_viewport(driver, 1280, 800)
        open_page(driver, PAGE, self.fragment)


class Reports(PageCase):
    def test_each_report_is_the_tools_byte_for_byte(self):
        for name, level, primary, boxes in REPORT_CASES:
            with self.subTest(name):
                open_page(driver, PAGE)
                fill_in(level, primary, boxes)
                by_id("Button1").click()
                self.assertEqual(pane(), cli_output(level, primary, boxes))

    def test_reports_stack_below_each_other(self):
        by_id("Button1").click()
        set_level(6)
        by_id("Button1").click()
        self.assertEqual(pane(), cli_output(1, "int", {}) + cli_output(6, "int", {}))


class PaneCommands(PageCase):
    def test_about_appends_the_eight_lines(self):
        by_id("Button3").click()
        lines = pane().split("\n")
        self.assertEqual(lines[-1], "", "the pane ends with a line break")
        self.assertEqual([len(line.encode("cp936")) for line in lines[:-1]],
                         ABOUT_CP936_LENGTHS)
        self.assertEqual((lines[0], lines[7]), (ERROR_LINES[0], "Tolvaris  10.6.15"))

    def test_clear_empties_the_pane_with_what_the_user_typed(self):
        by_id("Button3").click()
        by_id("Memo1").send_keys("typed")
        by_id("Button2").click()
        self.assertEqual(pane(), "")
        by_id("Button2").click()
        self.assertEqual(pane(), "")

    def test_lines_after_typing_start_on_a_line_of_their_own(self):
        by_id("Button3").click()
        about = pane().split("\n")[:-1]
        by_id("Button2").click()
        memo = by_id("Memo1")
        memo.send_keys("first", Keys.ENTER, "ab")
        by_id("Button3").click()
        # After "ab" every line comes with a break before it; the empty line
        # only ends the line before it, and the signature ends the pane.
        no_empty_line = "\n".join(about[:6] + about[7:]) + "\n"
        self.assertEqual(pane(), "first\nab\n" + no_empty_line)
        memo.send_keys(Keys.CONTROL, Keys.END, Keys.NULL, "cd")
        by_id("Button1").click()
        # Still no break at the end, so every report line comes after one.
        report = cli_output(1, "int", {})[:-1]
        self.assertEqual(pane(), "first\nab\n" + no_empty_line + "cd\n" + report)


class Controls(PageCase):
    def test_the_page_loads_nothing_besides_itself(self):
        self.assertEqual(js("return performance.getEntriesByType('resource').map((e) => e.name)"), [])

    def test_tab_visits_the_windows_tab_order(self):
        self.assertEqual(active_id(), "Edit1")
        visited = [active_id()]
        for _ in WINDOW_TAB_ORDER[1:]:
            driver.switch_to.active_element.send_keys(Keys.TAB)
            visited.append(active_id())
        self.assertEqual(visited, WINDOW_TAB_ORDER)

    def test_level_label_follows_the_scroll_bar_one_level_a_step(self):
        scroll_bar = by_id("ScrollBar1")
        steps = [(Keys.ARROW_LEFT, "当前等级1"), (Keys.ARROW_RIGHT, "当前等级2"),
                 (Keys.PAGE_DOWN, "当前等级3"), (Keys.PAGE_UP, "当前等级2"),
                 (Keys.END, "当前等级25"), (Keys.ARROW_RIGHT, "当前等级25")]
        for key, caption in steps:
            scroll_bar.send_keys(key)
            self.assertEqual(by_id("Label12").text, caption)

    def test_boxes_show_the_windows_captions_and_initial_texts(self):
        self.assertEqual(
            [by_id(f"Label{n}").text for n in (2, 5, 13, 15, 22, 26, 9, 1, 8)],
            ["初始力量", "力量成长", "初始攻击力", "初始防护(Def)", "额外基础攻击力",
             "额外移动速度", "物品提供魔抗", "附加血量", "基础攻击间隔"])
        self.assertEqual(
            [by_id(f"Edit{n}").get_attribute("value") for n in (1, 4, 8, 10, 11, 13, 7, 28)],
            ["15", "2.5", "1.50", "44", "56", "295", "150", "0"])
        self.assertTrue(by_id("RadioButton3").is_selected())


class ShareLinks(PageCase):
    def test_the_address_holds_the_inputs_and_reopens_them(self):
        fill_in(6, "agi", {"bonus-str": "5"})
        self.assertEqual(js("return location.hash"), "#level=6&primary=agi&bonus-str=5")
        boxes = {"bonus-armor": "3.5", "bonus-hp": "1&2=3 额外", "initial-str": "$1F"}
        fill_in(12, "str", boxes)
        fragment = js("return location.hash.slice(1)")
        by_id("Button1").click()
        report = pane()
        open_page(driver, PAGE, fragment)
        self.assertEqual(by_id("Label12").text, "当前等级12")
        self.assertTrue(by_id("RadioButton1").is_selected())
        self.assertEqual(box_of_option("bonus-hp").get_attribute("value"), "1&2=3 额外")
        self.assertTrue(by_id("LinkNotice").get_attribute("hidden"))
        by_id("Button1").click()
        self.assertEqual(pane(), report)

    def test_a_fragment_with_bad_parts_fills_in_the_rest_and_names_them(self):
        open_page(driver, PAGE, "level=30&primary=xyz&bonus-str=5&foo=1&bonus-hp&bonus-mp=%E0"
                                "&bonus-str=6")
        self.assertEqual(box_of_option("bonus-str").get_attribute("value"), "5")
        self.assertEqual(by_id("Label12").text, "当前等级1")
        self.assertTrue(by_id("RadioButton3").is_selected())
        notice = by_id("LinkNotice").text
        for part in ("level=30", "primary=xyz", "foo=1", "bonus-hp", "bonus-mp=%E0", "bonus-str=6"):
            self.assertIn(f"“{part}”", notice)

    def test_typing_a_new_address_fills_the_page_in(self):
        js("location.hash = 'level=3&primary=str'")
        time.sleep(0.2)
        self.assertEqual(by_id("Label12").text, "当前等级3")
        self.assertTrue(by_id("RadioButton1").is_selected())


class Levels(PageCase):
    def assert_table_matches_csv(self, csv_bytes):
        records = list(csv.reader(io.StringIO(csv_bytes.decode("utf-8"))))[1:]
        failed = any(record[-1] == "true" for record in records)
        expected = []
        for record in records:
            cells = [value or "出错" for value in record[:-1]]
            if failed:
                cells.append("出错，请检查输入数值" if record[-1] == "true" else "")
            expected.append(cells)
        self.assertEqual(table_rows(), expected)

    def download_csv(self, directory):
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": directory})
        by_id("DownloadCsv").click()
        target = pathlib.Path(directory, "dotacalc-levels.csv")
        for _ in range(100):
            if target.exists() and target.stat().st_size > 0:
                return target.read_bytes()
            time.sleep(0.05)
        self.fail("no CSV was downloaded")

    def test_chart_has_every_level_of_each_series(self):
        by_id("Button1").click()
        series = js("""return dotacalcPage.levelCharts().map((chart) =>
                       chart.data.map((points) => points.length));""")
        self.assertEqual(series, [[25, 25, 25]] * 3)
        hp = js("return dotacalcPage.levelCharts()[0].data[1]")
        records = list(csv.DictReader(io.StringIO(cli_all_levels_csv("int", {}).decode())))
        self.assertEqual(hp, [int(record["hp"]) for record in records])

    def test_table_and_csv_are_the_tools(self):
        cases = [("defaults", "int", {}), ("items", "agi", {"bonus-armor": "3.5"}),
                 ("fault at level 1", "int", {"bonus-attack-speed-pct": "-117"})]
        for name, primary, boxes in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as directory:
                open_page(driver, PAGE)
                fill_in(1, primary, boxes)
                by_id("Button1").click()
                expected = cli_all_levels_csv(primary, boxes)
                self.assertEqual(len(table_rows()), 25)
                self.assert_table_matches_csv(expected)
                self.assertEqual(self.download_csv(directory), expected)

    def test_a_bad_box_names_itself_instead_of_a_table(self):
        fill_in(1, "int", {"bonus-str": "x"})
        by_id("Button1").click()
        self.assertEqual(table_rows(), [])
        self.assertIn("额外力量", by_id("LevelsNotice").text)


class Locale(unittest.TestCase):
    def tearDown(self):
        driver.execute_cdp_cmd("Emulation.setLocaleOverride", {})

    def test_a_comma_locale_writes_and_reads_its_separator(self):
        set_viewport(driver, 1280, 800)
        open_page(driver, PAGE, locale="de-DE")
        self.assertEqual(by_id("Edit4").get_attribute("value"), "2,5")
        set_level(6)
        by_id("Button1").click()
        self.assertEqual(pane(), cli_output(6, "int", {}, "--decimal-separator=,"))
        self.assertIn("2,22", [row[12] for row in table_rows()])


class Layout(unittest.TestCase):
    def test_screens_keep_the_document_within_the_viewport(self):
        for width, height in [(1280, 800), (375, 812)]:
            with self.subTest(f"{width}x{height}"):
                set_viewport(driver, width, height)
                open_page(driver, PAGE)
                by_id("Button1").click()
                driver.save_screenshot(str(pathlib.Path(OUT_DIR, f"page-{width}x{height}.png")))
                self.assertLessEqual(js("return document.documentElement.scrollWidth"), width)


_browser = None


def setUpModule():
    global driver, _browser
    pathlib.Path(OUT_DIR).mkdir(parents=True, exist_ok=True)
    _browser = chromium()
    driver = _browser.__enter__()


def tearDownModule():
    _browser.__exit__(None, None, None)


if __name__ == "__main__":
    PAGE, CLI, OUT_DIR = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0], *sys.argv[4:]], verbosity=2)
