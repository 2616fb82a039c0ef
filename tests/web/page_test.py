# SPDX-License-Identifier: MIT
"""Browser tests of the one-file page: headless Chromium opens it from disk
and a person's keys and clicks drive it; every report, table row and CSV
byte is compared with what dotacalc-cli prints for the same inputs. What
the hero picker and the item slots write is compared with the project's
tables (data/heroes.tsv, data/items.tsv), read here on their own.

/usr/bin/python3 page_test.py PAGE DOTACALC_CLI OUT_DIR [unittest arguments]
OUT_DIR receives the screenshots.
"""
import csv
import decimal
import io
import os
import pathlib
import random
import re
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from browser import chromium, open_page, set_viewport

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "builds"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "heroes"))
import build_table  # noqa: E402
import name_table  # noqa: E402

PAGE = CLI = OUT_DIR = None
driver = None

DATA_DIR = pathlib.Path(__file__).resolve().parents[2] / "data"
PRIMARY_CODES = {"str": 1, "agi": 2, "int": 3}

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


def table_rows_by_key(name):
    """The rows of data/NAME.tsv as dicts by their key column."""
    with open(DATA_DIR / f"{name}.tsv", encoding="utf-8", newline="") as table:
        return {row["key"]: row for row in csv.DictReader(table, delimiter="\t")}


HEROES = table_rows_by_key("heroes")
ITEMS = table_rows_by_key("items")
HERO_EDITS = [1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13]
ITEM_EDITS = [9] + list(range(14, 28))


def hero_boxes(key):
    """What the hero of `key` puts in the hero boxes, by box number."""
    return {edit: HEROES[key][f"Edit{edit}"] for edit in HERO_EDITS}


def cli_output(level, primary, boxes, *extra):
    args = [CLI, f"--level={level}", f"--primary={primary}", *extra]
    args += [f"--{name}={text}" for name, text in boxes.items()]
    env = dict(os.environ, LC_ALL="C")
    return subprocess.run(args, capture_output=True, env=env).stdout.decode("utf-8")


def cli_all_levels_csv(primary, boxes):
    args = [CLI, "--all-levels", "--format=csv", f"--primary={primary}"]
    args += [f"--{name}={text}" for name, text in boxes.items()]
    return subprocess.run(args, capture_output=True, env=dict(os.environ, LC_ALL="C")).stdout


def cli_explanation(level, primary, boxes, key):
    """dotacalc-cli --explain's explanation of the value `key`: its text (None
    when it is not explained), its step lines without their numbers, and the
    lines that name the fault ([] for none)."""
    lines = cli_output(level, primary, boxes, "--explain").splitlines()
    text, steps, current = None, [], None
    for i, line in enumerate(lines):
        if line.startswith("出错: "):
            return text, steps, lines[i:]
        heading = re.fullmatch(r"[^ ].*?\((\w+)\) = (.*)", line)
        if heading:
            current = heading.group(1)
            text = heading.group(2) if current == key else text
        elif current == key and re.match(r"  \d+\. ", line):
            steps.append(line.split(". ", 1)[1])
        elif not line.startswith("  "):
            current = None
    return text, steps, []


def cli_comparison(this_fragment, other_fragment):
    """dotacalc-cli --link=THIS --compare-with=OTHER as CSV: [value, this,
    other, difference] for each value of the link's level."""
    args = [CLI, f"--link={this_fragment}", f"--compare-with={other_fragment}", "--format=csv"]
    out = subprocess.run(args, capture_output=True, env=dict(os.environ, LC_ALL="C")).stdout
    return [record[1:] for record in csv.reader(io.StringIO(out.decode("utf-8")))][1:]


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


def boxes_by_edit(edits):
    return {edit: by_id(f"Edit{edit}").get_attribute("value") for edit in edits}


def all_boxes_by_option():
    return js("""return Object.fromEntries([...document.querySelectorAll('input[data-option]')]
                 .map((box) => [box.dataset.option, box.value]));""")


def pick(field_id, typed):
    """Types `typed` into a picker field and chooses the best match with Enter."""
    type_into(by_id(field_id), typed)
    by_id(field_id).send_keys(Keys.ENTER)


def listed_options(list_id):
    """The list's rows as [heading, label text] in the order shown."""
    return js("""return [...document.getElementById(arguments[0]).querySelectorAll('[role=option]')]
                 .map((row) => [row.parentElement.querySelector('.group-name')?.textContent ?? '',
                                row.lastChild.textContent]);""", list_id)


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

    def test_the_pane_keeps_every_line_of_many_presses_stays_editable_and_clears(self):
        presses = 300
        js("""const button = document.getElementById('Button1');
              for (let i = 0; i < arguments[0]; ++i) button.click();""", presses)
        report = cli_output(1, "int", {})
        self.assertEqual(pane(), report * presses)
        by_id("Memo1").send_keys(Keys.CONTROL, Keys.END, Keys.NULL, "typed")
        self.assertEqual(pane(), report * presses + "typed")
        by_id("Button1").click()
        self.assertEqual(pane(), report * presses + "typed\n" + report[:-1])
        by_id("Button2").click()
        self.assertEqual(pane(), "")
        by_id("Button1").click()
        self.assertEqual(pane(), report)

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

    def test_the_one_file_with_the_heroes_and_items_stays_under_400_kb(self):
        self.assertLess(os.path.getsize(PAGE), 400_000)

    def test_the_one_file_carries_the_chart_librarys_licence(self):
        uplot = pathlib.Path(__file__).resolve().parents[2] / "web" / "node_modules" / "uplot"
        licence = (uplot / "LICENSE").read_text(encoding="utf-8").strip()
        self.assertIn(licence, pathlib.Path(PAGE).read_text(encoding="utf-8"))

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

    def test_a_link_with_a_hero_and_items_carries_only_the_boxes_that_differ(self):
        pick("HeroSearch", "pudge")
        pick("ItemSlot1", "bracer")
        pick("ItemSlot2", "power_treads")
        Select(by_id("ItemAttribute2")).select_by_value("agi")
        type_into(box_of_option("bonus-armor"), "2.5")
        set_level(11)
        fragment = js("return location.hash.slice(1)")
        self.assertEqual(fragment, "level=11&primary=str&hero=pudge&item=bracer"
                                   "&item=power_treads:agi&bonus-armor=2.5&decimal-separator=.")
        boxes = all_boxes_by_option()
        by_id("Button1").click()
        report = pane()
        open_page(driver, PAGE, fragment)
        self.assertEqual(all_boxes_by_option(), boxes)
        self.assertIn("Pudge", by_id("HeroSearch").get_attribute("value"))
        self.assertEqual(by_id("ItemSlot1").get_attribute("value"), "护腕")
        self.assertEqual(by_id("ItemSlot1").get_attribute("title"), "Bracer")
        self.assertEqual(Select(by_id("ItemAttribute2")).first_selected_option.text, "敏捷")
        self.assertTrue(by_id("LinkNotice").get_attribute("hidden"))
        self.assertEqual(js("return dotacalcPage.page.fragment()"), fragment)
        by_id("Button1").click()
        self.assertEqual(pane(), report)

    def test_a_link_names_the_hero_and_items_it_cannot_use(self):
        sevenths = "&".join(["item=branches"] * 6 + ["item=bracer"])
        open_page(driver, PAGE, f"hero=pudeg&item=nosuch&item=bracer:agi&{sevenths}&bonus-mp=5")
        self.assertEqual(by_id("HeroSearch").get_attribute("value"), "")
        initial = js("return dotacalcPage.page.fields.map((field) => [field.edit, field.initialText])")
        self.assertEqual(boxes_by_edit(HERO_EDITS),
                         {edit: text for edit, text in initial if edit in HERO_EDITS})
        self.assertEqual(by_id("Edit14").get_attribute("value"),
                         str(6 * int(ITEMS["branches"]["Edit14"])))
        self.assertEqual(box_of_option("bonus-mp").get_attribute("value"), "5")
        notice = by_id("LinkNotice").text
        for part in ("hero=pudeg", "item=nosuch", "item=bracer:agi", "item=bracer"):
            self.assertIn(f"“{part}”", notice)
        self.assertIn("pudge", notice, "the closest name as a did-you-mean")

    def test_a_link_with_an_alias_of_two_heroes_names_both(self):
        open_page(driver, PAGE, "hero=BM")
        notice = by_id("LinkNotice").text
        self.assertIn("“hero=BM”", notice)
        for key in ("juggernaut", "beastmaster"):
            self.assertIn(HEROES[key]["name_zh"], notice)

    def test_typing_a_new_address_fills_the_page_in(self):
        js("location.hash = 'level=3&primary=str'")
        time.sleep(0.2)
        self.assertEqual(by_id("Label12").text, "当前等级3")
        self.assertTrue(by_id("RadioButton1").is_selected())


def cli_link(fragment, *extra):
    """dotacalc-cli --link=FRAGMENT: (exit status, standard output, standard error)."""
    done = subprocess.run([CLI, f"--link={fragment}", *extra], capture_output=True,
                          env=dict(os.environ, LC_ALL="C"))
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


# Links the page and the tool both read, with the parts among them that no
# build uses (names of a script object's own among them): the tool refuses
# a link with such a part, naming it; the page leaves it out, names it and
# opens to the build the tool reads from the rest.
SAME_BUILD_LINKS = [
    ("a box", "level=6&primary=agi&bonus-str=5", []),
    ("a hero, items and a real box",
     "level=11&primary=str&hero=pudge&item=bracer&item=power_treads:agi&bonus-armor=2.5"
     "&decimal-separator=.", []),
    ("names in any spelling", "level=3&hero=Shadow%20Fiend&item=Power%20Treads"
     "&item=%E6%8A%A4%E8%85%95", []),
    ("a comma separator", "level=6&bonus-armor=1%2C5&decimal-separator=%2C", []),
    ("toString", "toString=1", ["toString=1"]),
    ("__proto__ before the level", "__proto__=1&level=6", ["__proto__=1"]),
    ("constructor beside a hero", "constructor=1&hero=axe&level=4", ["constructor=1"]),
    ("the others of every object", "hasOwnProperty=1&level=7&valueOf=1&primary=str",
     ["hasOwnProperty=1", "valueOf=1"]),
    ("a name given twice", "level=5&level=9&hero=lina", ["level=9"]),
    ("skills", "level=16&hero=dragon_knight&skill=dragon_blood:4&skill=attribute_bonus:3"
     "&skill=elder_dragon_form:1&skill=elder_dragon_form:on", []),
]


class LinksAsTheToolReadsThem(PageCase):
    def test_the_page_and_the_tool_read_the_same_link_to_the_same_build(self):
        for name, fragment, bad_parts in SAME_BUILD_LINKS:
            with self.subTest(name):
                open_page(driver, PAGE, fragment)
                by_id("Button1").click()
                rest = "&".join(part for part in fragment.split("&") if part not in bad_parts)
                status, report, _ = cli_link(rest)
                self.assertEqual(status, 0)
                self.assertEqual(pane(), report)
                notice = by_id("LinkNotice")
                self.assertEqual(notice.get_attribute("hidden") is not None, not bad_parts)
                for part in bad_parts:
                    self.assertIn(f"“{part}”（未知的名称）" if "=1" in part else f"“{part}”",
                                  notice.text)
                if bad_parts:
                    status, out, err = cli_link(fragment)
                    self.assertEqual((status, out), (2, ""))
                    self.assertIn(f'"{bad_parts[0]}"', err)

    def test_a_baseline_holding_names_of_a_script_object_is_used_for_the_rest(self):
        for part in ("toString=1", "__proto__=1", "constructor=1"):
            with self.subTest(part):
                baseline = f"{part}&level=3&hero=pudge"
                open_page(driver, PAGE, "level=3&vs=" + urllib.parse.quote(baseline, safe=""))
                self.assertIn(f"“vs: {part}”", by_id("LinkNotice").text)
                by_id("Button1").click()
                self.assertEqual(comparison_rows(),
                                 cli_comparison("level=3", "level=3&hero=pudge"))

    def test_a_link_changed_after_a_hostile_one_is_applied(self):
        open_page(driver, PAGE, "toString=1&constructor=1")
        js("location.hash = 'level=3&primary=str'")
        time.sleep(0.2)
        self.assertEqual(by_id("Label12").text, "当前等级3")
        self.assertTrue(by_id("RadioButton1").is_selected())
        self.assertTrue(by_id("LinkNotice").get_attribute("hidden"))

    def test_the_notice_names_the_first_parts_cut_short_and_counts_the_others(self):
        long_name = "x" * 100
        fragment = "&".join([f"{long_name}=1"] + [f"n{i}=1" for i in range(5000)] + ["level=4"])
        open_page(driver, PAGE, fragment)
        self.assertEqual(by_id("Label12").text, "当前等级4")
        notice = by_id("LinkNotice").text
        self.assertTrue(notice.startswith(f"链接中未能采用：“{'x' * 40}...”（未知的名称）、“n0=1”"),
                        notice[:200])
        self.assertTrue(notice.endswith("“n8=1”（未知的名称）；另有 4,991 处未用"), notice[-200:])

    def test_random_and_hostile_fragments_each_open_to_a_page_that_calculates(self):
        words = ["toString", "constructor", "__proto__", "hasOwnProperty", "valueOf", "level",
                 "primary", "hero", "item", "vs", "decimal-separator", "bonus-str", "bonus-armor",
                 "", "%", "%E0", "%ZZ", "=", "&", "#", "x" * 3000]
        values = ["1", "6", "30", "agi", "pudge", "BM", "bracer:agi", "power_treads:agi", ",",
                  "", "%", "%23", "%E6%8A%A4", "vs%3Dlevel%253D2", "toString%3D1", "y" * 3000]
        chooser = random.Random(26)
        fragments = []
        for _ in range(150):
            parts = [chooser.choice(words) + chooser.choice(["=", "", "=="]) + chooser.choice(values)
                     for _ in range(chooser.randint(1, 12))]
            fragments.append("&".join(parts))
        results = js("""
            const page = window.dotacalcPage.page;
            const memo = document.getElementById('Memo1');
            return arguments[0].map((fragment) => {
              memo.value = '';
              let failure = '';
              try {
                page.applyLink(fragment);
                document.getElementById('Button1').click();
              } catch (error) {
                failure = String(error);
              }
              const notice = document.getElementById('LinkNotice').textContent;
              return [failure, memo.value.split('\\n').length, notice.length];
            });""", fragments)
        for fragment, (failure, lines, notice_length) in zip(fragments, results):
            with self.subTest(fragment=fragment[:200]):
                self.assertEqual(failure, "")
                self.assertGreaterEqual(lines, 3)
                self.assertLess(notice_length, 2000)
        js("location.hash = 'level=3'")
        time.sleep(0.2)
        self.assertEqual(by_id("Label12").text, "当前等级3")

    def test_a_misspelt_name_asks_as_the_window_asks(self):
        open_page(driver, PAGE, "hero=pudeg&item=yasa")
        notice = by_id("LinkNotice").text
        self.assertIn("“hero=pudeg”（未知的英雄，您是不是要找：pudge？）", notice)
        self.assertIn("“item=yasa”（未知的物品，您是不是要找：yasha？）", notice)


class BuildTable(PageCase):
    """The shared table of builds: each build, picked in the picker or
    opened from its link, fills the boxes a player types by hand for it,
    and reports as dotacalc-cli does for those boxes."""

    def by_hand(self, build):
        options = build_table.box_options()
        return {options[edit][0]: text for edit, text in zip(range(1, 29), build["by_hand"])}

    def check_page_holds(self, build, level):
        self.assertEqual(all_boxes_by_option(), self.by_hand(build))
        by_id("Button1").click()
        self.assertEqual(pane(), cli_output(level, build["primary"], self.by_hand(build)))

    def test_each_build_picked_fills_the_boxes_typed_by_hand(self):
        options = build_table.box_options()
        for build in build_table.read_builds():
            with self.subTest(line=build["line"]):
                open_page(driver, PAGE, "")
                code = {"str": 1, "agi": 2, "int": 3}[build["primary"]]
                by_id(f"RadioButton{code}").click()
                if build["hero"] is not None:
                    pick("HeroSearch", build["hero"])
                for slot, item in enumerate(build["items"], 1):
                    key, _, attribute = item.partition(":")
                    pick(f"ItemSlot{slot}", key)
                    if attribute:
                        Select(by_id(f"ItemAttribute{slot}")).select_by_value(attribute)
                for edit, text in build["typed"].items():
                    type_into(box_of_option(options[edit][0]), text)
                self.check_page_holds(build, 1)

    def test_each_builds_link_opens_to_the_boxes_typed_by_hand(self):
        options = build_table.box_options()
        for build in build_table.read_builds():
            with self.subTest(line=build["line"]):
                parts = ["level=9", "primary=" + build["primary"]]
                parts += [] if build["hero"] is None else ["hero=" + build["hero"]]
                parts += ["item=" + item for item in build["items"]]
                parts += ["%s=%s" % (options[edit][0], text) for edit, text in build["typed"].items()]
                open_page(driver, PAGE, "&".join(parts + ["decimal-separator=."]))
                self.check_page_holds(build, 9)


class HeroPicker(PageCase):
    def assert_hero_filled_in(self, key):
        self.assertEqual(boxes_by_edit(HERO_EDITS), hero_boxes(key))
        code = PRIMARY_CODES[HEROES[key]["primary"]]
        self.assertTrue(by_id(f"RadioButton{code}").is_selected())

    def test_a_hero_found_by_any_of_its_names_fills_the_hero_boxes_and_the_radio(self):
        # Key, English name in another case, Chinese name, classic Chinese
        # name, alias; each hero of another primary attribute than the last.
        cases = [("windrunner", "windrunner"), ("shadow fiend", "nevermore"),
                 ("斧王", "axe"), ("屠夫", "pudge"), ("CM", "crystal_maiden")]
        for typed, key in cases:
            with self.subTest(typed):
                pick("HeroSearch", typed)
                self.assert_hero_filled_in(key)
                self.assertIn(HEROES[key]["name_en"], by_id("HeroSearch").get_attribute("value"))

    def test_a_click_on_a_listed_hero_chooses_it(self):
        type_into(by_id("HeroSearch"), "屠夫")
        driver.find_element(By.CSS_SELECTOR, "#HeroList [role=option]").click()
        self.assert_hero_filled_in("pudge")
        self.assertTrue(by_id("HeroList").get_attribute("hidden"))

    def test_the_list_groups_heroes_by_primary_attribute(self):
        by_id("HeroSearch").click()
        shown = listed_options("HeroList")
        self.assertEqual(len(shown), len(HEROES))
        heading = {"str": "力量", "agi": "敏捷", "int": "智力"}
        expected = {row["name_en"]: heading[row["primary"]] for row in HEROES.values()}
        self.assertEqual({name: group for group, name in shown}, expected)
        self.assertEqual(list(dict.fromkeys(group for group, _ in shown)), ["力量", "敏捷", "智力"])

    def test_typing_lists_the_best_match_first_and_arrows_move(self):
        # Enter chooses what the name alone names; where it names none, no
        # row is active until an arrow key moves to one.
        type_into(by_id("HeroSearch"), "lina")
        self.assertEqual(listed_options("HeroList")[0], ["智力", "Lina"])
        self.assertEqual(self.highlighted(), ["Lina"])
        type_into(by_id("HeroSearch"), "zzzz")
        self.assertEqual(listed_options("HeroList"), [])
        self.assertIn("没有匹配", by_id("HeroList").text)
        type_into(by_id("HeroSearch"), "m")
        self.assertEqual(self.highlighted(), [])
        by_id("HeroSearch").send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.highlighted(), [listed_options("HeroList")[0][1]])
        by_id("HeroSearch").send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.highlighted(), [listed_options("HeroList")[1][1]])
        by_id("HeroSearch").send_keys("a")
        self.assertEqual(self.highlighted(), [])
        by_id("HeroSearch").send_keys(Keys.ARROW_UP)
        self.assertEqual(self.highlighted(), [listed_options("HeroList")[-1][1]])
        second = listed_options("HeroList")[1][1]
        by_id("HeroSearch").send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        self.assertIn(second, by_id("HeroSearch").get_attribute("value"))

    def highlighted(self):
        """The English names of the rows Enter would choose: one at a time."""
        return js("""return [...document.querySelectorAll('#HeroList [aria-selected=true]')]
                     .map((row) => row.lastChild.textContent);""")

    def test_escape_and_leaving_keep_the_chosen_hero(self):
        pick("HeroSearch", "pudge")
        type_into(by_id("HeroSearch"), "lina")
        by_id("HeroSearch").send_keys(Keys.ESCAPE)
        self.assertIn("Pudge", by_id("HeroSearch").get_attribute("value"))
        type_into(by_id("HeroSearch"), "lina")
        by_id("Edit1").click()
        self.assertIn("Pudge", by_id("HeroSearch").get_attribute("value"))
        self.assert_hero_filled_in("pudge")

    def test_the_boxes_stay_editable_and_the_level_is_not_touched(self):
        set_level(6)
        pick("HeroSearch", "pudge")
        self.assertEqual(by_id("Label12").text, "当前等级6")
        type_into(box_of_option("initial-str"), "30")
        self.assertEqual(box_of_option("initial-str").get_attribute("value"), "30")
        self.assertEqual(js("return location.hash"),
                         "#level=6&primary=str&hero=pudge&initial-str=30")

    def test_a_hero_note_says_what_the_report_cannot_show(self):
        pick("HeroSearch", "axe")
        self.assertIn(HEROES["axe"]["notes_zh"], by_id("PickNotes").text)
        pick("HeroSearch", "windrunner")
        self.assertEqual(by_id("PickNotes").text, "")


class SharedNames(PageCase):
    """The shared table of names typed into the hero search and an item
    slot: a name of one chooses it with Enter; an ambiguous name lists all
    of its heroes or items, says so, and Enter chooses none; a typo lists
    what the "did you mean" offers; an unknown name lists nothing."""

    def test_each_name_of_the_table(self):
        for row in name_table.read_names():
            field, list_id = (("HeroSearch", "HeroList") if row["kind"] == "hero"
                              else ("ItemSlot1", "ItemList1"))
            entries = HEROES if row["kind"] == "hero" else ITEMS
            with self.subTest(row["typed"], line=row["line"]):
                type_into(by_id(field), "")
                by_id(field).send_keys(Keys.ENTER)
                type_into(by_id(field), row["typed"])
                listed = [name for _, name in listed_options(list_id)]
                note = js("return document.getElementById(arguments[0] + '-note')"
                          "?.isConnected ? document.getElementById(arguments[0] + '-note')"
                          ".textContent : ''", list_id)
                for key in row["keys"]:
                    self.assertIn(entries[key]["name_en"], listed)
                if len(row["keys"]) > 1:
                    self.assertIn("可指多", note)
                if not row["keys"]:
                    self.assertEqual(bool(listed), bool(row["offered"]))
                    if row["offered"]:
                        self.assertIn("您是不是要找：" + row["offered"], note)
                    else:
                        self.assertIn("没有匹配", by_id(list_id).text)
                by_id(field).send_keys(Keys.ENTER)
                value = by_id(field).get_attribute("value")
                if len(row["keys"]) == 1:
                    # A slot shows the item's Chinese name, the hero search the hero's English.
                    shown = "name_zh" if row["kind"] == "item" else "name_en"
                    self.assertIn(entries[row["keys"][0]][shown], value)
                else:
                    self.assertEqual(value, row["typed"])
                    self.assertFalse(by_id(list_id).get_attribute("hidden"))


class ItemSlots(PageCase):
    def item_sum(self, keys):
        """The bonus boxes of items that share no stacking group: plain sums."""
        return {edit: str(sum(int(ITEMS[key][f"Edit{edit}"]) for key in keys))
                for edit in ITEM_EDITS}

    def test_items_fill_every_bonus_box_with_their_sum(self):
        pick("ItemSlot1", "bracer")
        pick("ItemSlot2", "夜叉")
        self.assertEqual(boxes_by_edit(ITEM_EDITS), self.item_sum(["bracer", "yasha"]))
        pick("ItemSlot1", "")
        self.assertEqual(boxes_by_edit(ITEM_EDITS), self.item_sum(["yasha"]))
        pick("ItemSlot2", "")
        self.assertEqual(set(boxes_by_edit(ITEM_EDITS).values()), {"0"})

    def test_stacking_counts_the_boots_once(self):
        pick("ItemSlot1", "boots")
        pick("ItemSlot2", "travel_boots")
        self.assertEqual(by_id("Edit23").get_attribute("value"), ITEMS["travel_boots"]["Edit23"])

    def test_power_treads_takes_the_primary_attribute_or_the_one_set(self):
        bonus = ITEMS["power_treads"]["chosen_attribute"]
        pick("HeroSearch", "axe")
        pick("ItemSlot1", "power_treads")
        self.assertEqual(boxes_by_edit([14, 15, 16]), {14: bonus, 15: "0", 16: "0"})
        pick("HeroSearch", "lina")
        self.assertEqual(boxes_by_edit([14, 15, 16]), {14: "0", 15: "0", 16: bonus})
        by_id("RadioButton2").click()
        self.assertEqual(boxes_by_edit([14, 15, 16]), {14: "0", 15: bonus, 16: "0"})
        self.assertEqual(js("return location.hash"), "#level=1&primary=agi&hero=lina"
                                                     "&item=power_treads")
        Select(by_id("ItemAttribute1")).select_by_value("str")
        by_id("RadioButton3").click()
        self.assertEqual(boxes_by_edit([14, 15, 16]), {14: bonus, 15: "0", 16: "0"})
        self.assertIn("item=power_treads:str", js("return location.hash"))
        self.assertFalse(by_id("ItemAttribute2").is_displayed())

    def test_item_notes_name_what_no_box_holds(self):
        pick("ItemSlot1", "heart")
        pick("ItemSlot2", "bracer")
        self.assertEqual(by_id("PickNotes").text,
                         f"{ITEMS['heart']['name_zh']}：{ITEMS['heart']['notes_zh']}")

    def test_the_report_after_picking_is_the_tools_for_the_same_boxes_typed_out(self):
        pick("HeroSearch", "pudge")
        pick("ItemSlot1", "bracer")
        pick("ItemSlot2", "yasha")
        set_level(11)
        expected = {**hero_boxes("pudge"), **self.item_sum(["bracer", "yasha"])}
        self.assertEqual(boxes_by_edit(expected), expected)
        by_id("Button1").click()
        self.assertEqual(pane(), cli_output(11, "str", all_boxes_by_option()))
        picked = cli_output(11, "str", {}, "--hero=pudge", "--item=bracer", "--item=yasha")
        self.assertEqual(pane(), picked)

    def test_a_link_reads_as_the_tools_options(self):
        # Power Treads left to the primary attribute takes the one given.
        open_page(driver, PAGE, "level=4&primary=agi&hero=axe&item=power_treads&item=ring_of_basilius")
        by_id("Button1").click()
        self.assertEqual(pane(), cli_output(4, "agi", {}, "--hero=axe", "--item=power_treads",
                                            "--item=ring_of_basilius"))


def skill_row(name):
    return driver.find_element(By.CSS_SELECTOR, f'#SkillList [data-skill="{name}"]')


def skill_stepper(name):
    """A skill's stepper as (level text, lower enabled, raise enabled)."""
    row = skill_row(name)
    lower, raise_ = row.find_elements(By.CSS_SELECTOR, "button")
    return (row.find_element(By.CSS_SELECTOR, ".skill-level").text, lower.is_enabled(),
            raise_.is_enabled())


def press_skill(name, sign, times=1):
    """Presses a skill's "−" or "+" `times` times, a disabled one to no effect."""
    for _ in range(times):
        button = skill_row(name).find_elements(By.CSS_SELECTOR, "button")[sign == "+"]
        js("arguments[0].click()", button)


def settled_fragment():
    """The address's fragment once the page wrote it: a skill's move writes
    it after the frame that shows the move (an animation frame, then a task),
    so this waits for the same."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        requestAnimationFrame(() => setTimeout(() => done(location.hash.slice(1)), 0));""")


def dragon_knights_skill_build():
    """Dragon Knight at 16 on a new page, with Dragon Blood 4, Elder Dragon
    Form 1 and on, and Attribute Bonus 3 learned on the steppers: the
    address the page then holds."""
    open_page(driver, PAGE, "level=16&hero=dragon_knight")
    press_skill("dragon_blood", "+", 4)
    press_skill("elder_dragon_form", "+", 1)
    js("arguments[0].click()", skill_row("elder_dragon_form").find_element(
        By.CSS_SELECTOR, ".skill-on"))
    press_skill("attribute_bonus", "+", 3)
    return settled_fragment()


# Dragon Blood to 4 and Attribute Bonus to 3 within one task, faster than
# any frame; the script goes on with what the case does right after them.
FAST_MOVES_SCRIPT = """
const press = (name, times) => {
  for (let i = 0; i < times; ++i) {
    document.querySelector(`#SkillList [data-skill="${name}"] button:last-of-type`).click();
  }
};
press('dragon_blood', 4);
press('attribute_bonus', 3);
"""

# What follows the fast moves at once, and whether the address must hold
# them right then (else once the frame is drawn).
AFTER_FAST_MOVES = [
    ("nothing", "", False),
    ("the page left or reloaded",
     "window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }));", True),
    ("the tab hidden", "document.dispatchEvent(new Event('visibilitychange'));", True),
    ("the link copied", "document.getElementById('CopyLink').click();", True),
]


# Hero, level, presses of "+" by skill, and the steppers and points then:
# {skill: (level text, lower enabled, raise enabled)}.
STEPPER_CASES = [
    ("one point at level 1", "dragon_knight", 1, {"dragon_blood": 2},
     {"dragon_blood": ("1/4", True, False), "elder_dragon_form": ("0/3", False, False)},
     "剩余技能点：0"),
    ("a basic ability at its maximum", "dragon_knight", 7, {"dragon_blood": 5},
     {"dragon_blood": ("4/4", True, False), "attribute_bonus": ("0/10", False, True)},
     "剩余技能点：3"),
    ("an ultimate opens at 6 and 11", "dragon_knight", 11, {"elder_dragon_form": 3},
     {"elder_dragon_form": ("2/3", True, False)}, "剩余技能点：9"),
    ("Attribute Bonus up to 10", "dragon_knight", 25, {"attribute_bonus": 11},
     {"attribute_bonus": ("10/10", True, False)}, "剩余技能点：15"),
]


class Skills(PageCase):
    def test_steppers_stop_at_their_limits(self):
        for name, hero, level, presses, steppers, points in STEPPER_CASES:
            with self.subTest(name):
                open_page(driver, PAGE, f"level={level}&hero={hero}")
                for skill, times in presses.items():
                    press_skill(skill, "+", times)
                for skill, expected in steppers.items():
                    self.assertEqual(skill_stepper(skill), expected, skill)
                self.assertEqual(by_id("SkillPoints").text, points)

    def test_a_lower_level_names_the_rule_and_only_lowering_is_allowed(self):
        open_page(driver, PAGE, "level=7&hero=dragon_knight&skill=dragon_blood:4")
        self.assertEqual(by_id("Edit21").get_attribute("value"), "12")
        by_id("ScrollBar1").send_keys(Keys.ARROW_LEFT)
        self.assertIn("Dragon Blood level 4 needs hero level 7", by_id("SkillRule").text)
        self.assertEqual(skill_stepper("dragon_blood"), ("4/4", True, False))
        self.assertEqual(by_id("Edit21").get_attribute("value"), "0")
        press_skill("dragon_blood", "−")
        self.assertFalse(by_id("SkillRule").is_displayed())
        by_id("Button1").click()
        self.assertEqual(pane(), cli_output(6, "str", {}, "--hero=dragon_knight",
                                            "--skill=dragon_blood:3"))

    def test_a_skill_build_reports_as_the_tool_and_as_its_boxes_typed_out(self):
        pick("HeroSearch", "dragon_knight")
        set_level(16)
        press_skill("dragon_blood", "+", 4)
        press_skill("attribute_bonus", "+", 3)
        stepped = table_rows()
        by_id("Button1").click()
        self.assertEqual(table_rows(), stepped, "the table follows the steppers")
        tool = cli_output(16, "str", {}, "--hero=dragon_knight", "--skill=dragon_blood:4",
                          "--attribute-bonus=3")
        self.assertEqual(pane(), tool)
        self.assertEqual(cli_output(16, "str", all_boxes_by_option()), tool)

    def test_a_skill_link_opens_back_to_the_same_steppers(self):
        fragment = dragon_knights_skill_build()
        self.assertIn("&skill=dragon_blood:4", fragment)
        self.assertIn("&skill=elder_dragon_form:on", fragment)
        boxes = all_boxes_by_option()
        open_page(driver, PAGE, fragment)
        self.assertEqual(skill_stepper("dragon_blood"), ("4/4", True, False))
        self.assertEqual(skill_stepper("elder_dragon_form"), ("1/3", True, True))
        self.assertEqual(skill_stepper("attribute_bonus"), ("3/10", True, True))
        self.assertTrue(skill_row("elder_dragon_form").find_element(
            By.CSS_SELECTOR, ".skill-on").is_selected())
        self.assertEqual(all_boxes_by_option(), boxes)
        self.assertEqual(js("return location.hash.slice(1)"), fragment)

    def test_the_address_holds_the_last_of_fast_moves(self):
        for name, after, at_once in AFTER_FAST_MOVES:
            with self.subTest(name):
                open_page(driver, PAGE, "level=16&hero=dragon_knight")
                fragment, expected = js(FAST_MOVES_SCRIPT + after + """
                    return [location.hash.slice(1), dotacalcPage.page.fragment()];""")
                self.assertIn("&skill=dragon_blood:4", expected)
                self.assertIn("&skill=attribute_bonus:3", expected)
                if not at_once:
                    fragment = settled_fragment()
                self.assertEqual(fragment, expected)
                boxes = all_boxes_by_option()
                driver.refresh()
                WebDriverWait(driver, 10).until(lambda d: d.execute_script(
                    "return document.documentElement.dataset.ready === 'true'"))
                self.assertEqual(skill_stepper("dragon_blood"), ("4/4", True, False))
                self.assertEqual(skill_stepper("attribute_bonus"), ("3/10", True, True))
                self.assertEqual(all_boxes_by_option(), boxes)

    def test_an_address_typed_right_after_a_move_is_not_undone(self):
        open_page(driver, PAGE, "level=16&hero=dragon_knight")
        js(FAST_MOVES_SCRIPT + "location.hash = 'level=3&primary=str';")
        self.assertEqual(settled_fragment(), "level=3&primary=str")
        time.sleep(0.2)
        self.assertEqual(js("return location.hash.slice(1)"), "level=3&primary=str")
        self.assertEqual(by_id("Label12").text, "当前等级3")
        self.assertTrue(by_id("RadioButton1").is_selected())

    def test_the_readmes_show_the_pages_skill_build(self):
        # Dragon Knight at 16 with Dragon Blood 4, Elder Dragon Form 1 and
        # on, Attribute Bonus 3: the link the page writes and each stepper's
        # level, as both READMEs show them beside the panel's picture.
        fragment = dragon_knights_skill_build()
        by_id("Picker").screenshot(str(pathlib.Path(OUT_DIR, "page-skills-1280x800.png")))
        rows = js("""return [...document.querySelectorAll('#SkillList .skill')].map((row) =>
                     [row.dataset.skill, row.querySelector('.skill-name').textContent]);""")
        steppers = [(name, skill_stepper(skill)[0]) for skill, name in rows]
        self.assertIn(("Elder Dragon Form", "1/3"), steppers)
        for readme in ("README.md", "README.zh-CN.md"):
            with self.subTest(readme):
                text = (DATA_DIR.parent / readme).read_text(encoding="utf-8")
                self.assertIn(f"dotacalc.html#{fragment}", text)
                self.assertIn(by_id("SkillPoints").text, text)
                for name, level in steppers:
                    self.assertRegex(text, rf"\n{re.escape(name)} +− {level} \+", name)

    def test_what_no_box_holds_is_noted_beside_the_skill(self):
        open_page(driver, PAGE, "level=3&hero=pudge&skill=flesh_heap:2&skill=flesh_heap:stacks=3")
        self.assertEqual(skill_row("flesh_heap").find_element(By.CSS_SELECTOR, ".skill-stacks")
                         .get_attribute("value"), "3")
        self.assertIn("4.5", skill_row("flesh_heap").find_element(
            By.CSS_SELECTOR, ".skill-note").text)

    def test_on_a_phone_the_skills_fold_under_the_hero_picker(self):
        set_viewport(driver, 375, 812)
        open_page(driver, PAGE, "hero=dragon_knight")
        self.assertIsNone(by_id("Skills").get_attribute("open"))
        top = lambda element_id: js(
            "return document.getElementById(arguments[0]).getBoundingClientRect().top", element_id)
        self.assertLess(top("HeroSearch"), top("Skills"))
        self.assertLess(top("Skills"), top("ItemSlots"))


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
        self.assertEqual(series, [[25, 25, 25]] * 3 + [[25, 25]])
        hp = js("return dotacalcPage.levelCharts()[0].data[1]")
        records = list(csv.DictReader(io.StringIO(cli_all_levels_csv("int", {}).decode())))
        self.assertEqual(hp, [int(record["hp"]) for record in records])

    def legend(self):
        """Each chart's legend as [label, value] by line."""
        return js("""return [...document.querySelectorAll('.u-legend')].map((legend) =>
                       [...legend.querySelectorAll('tr')].map((line) =>
                         [line.querySelector('th').textContent,
                          line.querySelector('td').textContent]));""")

    def test_the_legend_shows_the_values_of_a_level_never_a_label_alone(self):
        open_page(driver, PAGE, "level=6&primary=str&hero=pudge")
        by_id("Button1").click()
        records = list(csv.DictReader(io.StringIO(
            cli_all_levels_csv("str", {"hero": "pudge"}).decode())))
        sixth = records[5]
        self.assertEqual(self.legend()[0], [["等级", "6"], ["Hp", sixth["hp"]], ["Mp", sixth["mp"]]])
        self.assertEqual(self.legend()[2][2], ["攻击间隔 (秒)", sixth["attack_interval"]])
        chart = driver.find_element(By.CSS_SELECTOR, "#LevelChart .u-over")
        js("arguments[0].scrollIntoView({block: 'center'})", chart)
        ActionChains(driver).move_to_element(chart).perform()
        level = int(self.legend()[0][0][1])
        record = records[level - 1]
        self.assertEqual(self.legend()[1][1:], [["最小", record["damage_min"]],
                                                ["最大", record["damage_max"]]])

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


def explain_pane():
    """The explanation as shown: its heading, each step's text, the fault's."""
    return js("""const pane = document.getElementById('ExplainPane');
                 return [pane.querySelector('h3')?.textContent ?? null,
                         [...pane.querySelectorAll('ol > li')].map((item) => item.textContent),
                         pane.querySelector('.fault')?.textContent ?? ''];""")


def value_cell(level, key):
    return driver.find_element(By.CSS_SELECTOR, f'td[data-level="{level}"][data-value="{key}"]')


def choose_by_keyboard(level, key):
    """Tabs into the table from the button before it, walks to the cell with
    the arrow keys and chooses it with Enter."""
    js("document.getElementById('PinBaseline').focus()")
    driver.switch_to.active_element.send_keys(Keys.TAB)
    columns = js("""return [...document.querySelectorAll('#LevelTable tbody tr:first-child td')]
                    .map((cell) => cell.dataset.value);""")
    keys = [Keys.ARROW_DOWN] * (level - 1) + [Keys.ARROW_RIGHT] * columns.index(key)
    for key_press in keys:
        driver.switch_to.active_element.send_keys(key_press)
    driver.switch_to.active_element.send_keys(Keys.ENTER)


def comparison_rows(group="tbody:not(.fight)"):
    """CompareTable's values (or the rows of another `group`) as [value key,
    this, baseline, difference], a failed value's "出错" read as the empty
    text the tool writes."""
    rows = js("""const shown = (cell) => [...cell.childNodes]
                   .filter((node) => !node.classList?.contains('verdict'))
                   .map((node) => node.textContent).join('');
                 return [...document.querySelectorAll(`#CompareTable ${arguments[0]} tr[data-value]`)]
                 .map((row) => [row.dataset.value, ...[...row.cells].slice(1).map(shown)]);""",
              group)
    return [[text if text != "出错" else "" for text in row] for row in rows]


def figure_rows():
    """CompareTable's fight figures, as comparison_rows gives the values."""
    return comparison_rows("tbody.fight")


def address_parts():
    """The address's fragment without vs=, and vs= decoded (None without)."""
    fragment = js("return location.hash.slice(1)")
    parts = fragment.split("&")
    baseline = [urllib.parse.unquote(part[3:]) for part in parts if part.startswith("vs=")]
    current = "&".join(part for part in parts if not part.startswith("vs="))
    return current, (baseline[0] if baseline else None)


class Explanations(PageCase):
    # Level, primary, boxes, the value, and whether the keyboard chooses it.
    CASES = [
        ("agility 23 at level 6", 6, "int", {}, "agi", False),
        ("move speed tie", 1, "int", {"bonus-move-speed-pct": "10"}, "move_speed", True),
        ("armour near the pole", 1, "int", {
            "initial-defense": "1", "initial-agi": "0", "agi-growth": "0",
            "bonus-armor": "-16.666666666666668"}, "armor_reduction_pct", True),
        ("32-bit wrap", 2, "int", {"str-growth": "1E10"}, "str", False),
        ("fault at the attack interval", 1, "int", {"bonus-attack-speed-pct": "-117"},
         "attack_interval", True),
        ("value after the fault", 1, "int", {"bonus-attack-speed-pct": "-117"}, "hp_regen",
         False),
    ]

    def test_a_chosen_cell_shows_the_tools_steps_and_leaves_the_pane_alone(self):
        for name, level, primary, boxes, key, by_keyboard in self.CASES:
            with self.subTest(name):
                open_page(driver, PAGE)
                fill_in(level, primary, boxes)
                by_id("Button1").click()
                memo = pane()
                if by_keyboard:
                    choose_by_keyboard(level, key)
                else:
                    value_cell(level, key).click()
                cell = value_cell(level, key)
                self.assertEqual(cell.get_attribute("aria-selected"), "true")
                self.assertEqual(active_id(), "")
                self.assertEqual(js("return document.activeElement.dataset.value"), key)
                heading, steps, fault = explain_pane()
                text, cli_steps, cli_fault = cli_explanation(level, primary, boxes, key)
                self.assertEqual(steps, cli_steps)
                if text is None:
                    self.assertTrue(heading.endswith(f"({key}) 未能算出"), heading)
                    self.assertEqual(fault.splitlines(), cli_fault)
                    self.assertEqual(cell.text, "出错")
                else:
                    self.assertEqual(heading.split(" = ")[-1], text)
                    self.assertEqual(cell.text, text)
                    self.assertEqual(fault, "")
                self.assertEqual(pane(), memo)

    def test_the_chosen_value_follows_the_next_calculation(self):
        by_id("Button1").click()
        value_cell(6, "agi").click()
        type_into(box_of_option("bonus-agi"), "7")
        by_id("Button1").click()
        text, steps, _ = cli_explanation(6, "int", {"bonus-agi": "7"}, "agi")
        self.assertEqual(explain_pane()[1], steps)
        self.assertEqual(value_cell(6, "agi").get_attribute("aria-selected"), "true")


class Comparisons(PageCase):
    # The baseline's fragment, then the boxes typed before 开始计算.
    CASES = [
        ("Yasha on Pudge", "level=11&primary=str&hero=pudge", {"__item": "yasha"}),
        ("an exponent and negative values", "level=3", {"bonus-armor": "1E300",
                                                        "bonus-str": "-4"}),
        ("a failed level", "level=1", {"bonus-attack-speed-pct": "-117"}),
    ]

    def pin_change_and_calculate(self, baseline, boxes):
        open_page(driver, PAGE, baseline)
        by_id("Button1").click()
        by_id("PinBaseline").click()
        for name, text in boxes.items():
            if name == "__item":
                pick("ItemSlot1", text)
            else:
                type_into(box_of_option(name), text)
        by_id("Button1").click()

    def test_pinning_changing_and_calculating_shows_the_tools_differences(self):
        for name, baseline, boxes in self.CASES:
            with self.subTest(name):
                self.pin_change_and_calculate(baseline, boxes)
                memo = pane()
                current, pinned = address_parts()
                self.assertEqual(by_id("PinBaseline").text, "取消基准")
                rows = comparison_rows()
                self.assertEqual(len(rows), 20)
                self.assertEqual(rows, cli_comparison(current, pinned))
                self.assertNotEqual([row[3] for row in rows], ["0"] * 20)
                self.assertEqual(pane(), memo)

    def test_a_faster_attack_is_better_and_a_slower_one_worse_in_colour_and_words(self):
        # The attack speed typed, and what the attack interval's and the
        # move speed's differences then say against the defaults.
        cases = [
            ("a faster attack", "30", "-", "better", "rgba(29, 107, 42, 1)", "更好"),
            ("a slower attack", "-30", "+", "worse", "rgba(160, 34, 34, 1)", "更差"),
        ]
        for name, attack_speed, sign, verdict, colour, words in cases:
            with self.subTest(name):
                self.pin_change_and_calculate("level=6", {"bonus-attack-speed-pct": attack_speed})
                cell = driver.find_element(
                    By.CSS_SELECTOR, '#CompareTable tr[data-value="attack_interval"] td:last-child')
                self.assertTrue(cell.text.startswith(sign), cell.text)
                self.assertEqual(cell.get_attribute("data-verdict"), verdict)
                self.assertEqual(cell.value_of_css_property("color"), colour)
                self.assertEqual(cell.find_element(By.CLASS_NAME, "verdict")
                                 .get_attribute("textContent"), words)
                unchanged = driver.find_element(
                    By.CSS_SELECTOR, '#CompareTable tr[data-value="move_speed"] td:last-child')
                self.assertEqual(unchanged.get_attribute("data-verdict"), "same")

    def test_the_interval_is_headed_by_what_it_is_and_the_report_keeps_its_label(self):
        self.pin_change_and_calculate("level=6", {"bonus-attack-speed-pct": "30"})
        heading = "攻击间隔 (秒)"
        table_headings = js("""return [...document.querySelectorAll('#LevelTable thead th')]
                               .map((cell) => cell.textContent);""")
        self.assertIn(heading, table_headings)
        self.assertNotIn("攻击速度", table_headings)
        self.assertEqual(driver.find_element(
            By.CSS_SELECTOR, '#CompareTable tr[data-value="attack_interval"] th').text,
            f"{heading} attack_interval")
        labels = js("""return dotacalcPage.levelCharts()[2].series.map((line) => line.label);""")
        self.assertIn(heading, labels)
        self.assertIn("攻击速度:", pane())

    def test_the_chart_draws_the_baseline_dashed_until_it_is_let_go(self):
        self.pin_change_and_calculate("level=11&primary=str&hero=pudge", {"__item": "yasha"})
        series = js("""return dotacalcPage.levelCharts()[0].series.slice(1)
                       .map((line) => [line.label, Boolean(line.dash)]);""")
        self.assertEqual(series, [["Hp", False], ["Mp", False], ["Hp(基准)", True],
                                  ["Mp(基准)", True]])
        baseline_hp = js("return dotacalcPage.levelCharts()[0].data[3]")
        records = csv.DictReader(io.StringIO(cli_all_levels_csv("str", {"hero": "pudge"}).decode()))
        self.assertEqual(baseline_hp, [int(record["hp"]) for record in records])
        memo = pane()
        by_id("PinBaseline").click()
        self.assertEqual(by_id("PinBaseline").text, "设为基准")
        self.assertFalse(by_id("Compare").is_displayed())
        self.assertEqual(comparison_rows(), [])
        self.assertIsNone(address_parts()[1])
        self.assertEqual(js("return dotacalcPage.levelCharts()[0].series.length"), 3)
        self.assertEqual(pane(), memo)

    def test_a_link_with_vs_brings_back_the_baseline_and_the_build(self):
        self.pin_change_and_calculate("level=11&primary=str&hero=pudge", {"__item": "yasha"})
        link = js("return location.href")
        rows = comparison_rows()
        boxes = all_boxes_by_option()
        open_page(driver, PAGE, link.split("#", 1)[1])
        self.assertEqual(all_boxes_by_option(), boxes)
        self.assertEqual(by_id("PinBaseline").text, "取消基准")
        self.assertEqual(js("return location.href"), link)
        self.assertEqual(pane(), "")
        by_id("Button1").click()
        self.assertEqual(comparison_rows(), rows)

    def test_a_baseline_with_bad_parts_is_named_and_used_for_the_rest(self):
        vs = urllib.parse.quote("level=30&bonus-str=x&vs=level%3D2", safe="")
        open_page(driver, PAGE, f"level=2&vs={vs}")
        notice = by_id("LinkNotice").text
        self.assertIn("vs: level=30", notice)
        self.assertIn("vs: vs=level%3D2", notice)
        by_id("Button1").click()
        self.assertEqual(comparison_rows(), [])
        self.assertIn("基准：额外力量", by_id("CompareTable").text)


class BuildNames(PageCase):
    """The caption above the pane names the build of its newest report, the
    baseline is named in the same words, and the items' gold stands beside
    the slots."""

    # The link opened, the boxes typed before 开始计算, the caption and the cost.
    CASES = [
        ("Pudge with Bracer and Yasha", "level=11&primary=str&hero=pudge&item=bracer&item=yasha",
         {}, "帕吉 · 11级 · 护腕、夜叉", "物品总价：2575金"),
        ("Power Treads set to agility", "level=6&hero=drow_ranger&item=power_treads:agi", {},
         "卓尔游侠 · 6级 · 动力鞋（敏捷）", "物品总价：1400金"),
        ("a box typed over the picks", "level=11&primary=str&hero=pudge&item=bracer",
         {"bonus-str": "7"}, "自定义", "物品总价：525金"),
        ("no hero", "level=3", {}, "自定义", "物品总价：0金"),
    ]

    def test_the_report_and_the_baseline_are_named_and_the_items_cost_shown(self):
        for name, fragment, boxes, caption, cost in self.CASES:
            with self.subTest(name):
                open_page(driver, PAGE, fragment)
                self.assertEqual(by_id("BuildCost").text, cost)
                self.assertEqual(by_id("ReportCaption").text, "")
                for option, text in boxes.items():
                    type_into(box_of_option(option), text)
                by_id("Button1").click()
                memo = pane()
                self.assertEqual(by_id("ReportCaption").text, caption)
                by_id("PinBaseline").click()
                self.assertEqual(by_id("BaselineStatus").text, f"基准：{caption}")
                self.assertEqual(pane(), memo)

    def test_a_links_baseline_is_named_by_its_own_picks(self):
        vs = urllib.parse.quote("level=11&primary=str&hero=pudge&item=bracer&item=yasha", safe="")
        open_page(driver, PAGE, f"level=2&vs={vs}")
        self.assertEqual(by_id("BaselineStatus").text, "基准：帕吉 · 11级 · 护腕、夜叉")

    def test_the_cost_follows_the_slots(self):
        pick("ItemSlot1", "bracer")
        self.assertEqual(by_id("BuildCost").text, "物品总价：525金")
        pick("ItemSlot2", "yasha")
        self.assertEqual(by_id("BuildCost").text, "物品总价：2575金")


class ItemNames(PageCase):
    """A slot shows the item's Chinese name whole; the English name is its
    title and stands whole in the list."""

    def test_a_long_name_is_not_cut_off(self):
        for width, height in [(1280, 800), (375, 812)]:
            with self.subTest(f"{width}x{height}"):
                set_viewport(driver, width, height)
                open_page(driver, PAGE)
                slot = by_id("ItemSlot3")
                slot.click()
                slot.send_keys("sange and yasha")
                line = js("""const line = document.querySelector('#ItemList3 [aria-selected="true"]');
                             const detail = line.querySelector('.detail');
                             return [detail.textContent, detail.scrollWidth <= detail.clientWidth];""")
                self.assertEqual(line, ["Sange and Yasha", True])
                slot.send_keys(Keys.ENTER)
                self.assertEqual(slot.get_attribute("value"), "散夜对剑")
                self.assertEqual(slot.get_attribute("title"), "Sange and Yasha")
                self.assertTrue(js("return arguments[0].scrollWidth <= arguments[0].clientWidth",
                                   slot))
        set_viewport(driver, 1280, 800)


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
                open_page(driver, PAGE, "level=11&primary=str&hero=pudge&item=bracer&item=yasha"
                                        "&item=heart")
                by_id("Button1").click()
                js("window.scrollTo(0, 0)")
                if width < 600:
                    # The phone's picture shows the list as a player types.
                    by_id("HeroSearch").click()
                    by_id("HeroSearch").send_keys("pu")
                driver.save_screenshot(str(pathlib.Path(OUT_DIR,
                                                        f"page-heroes-{width}x{height}.png")))
                self.assertLessEqual(js("return document.documentElement.scrollWidth"), width)

    def test_an_explanation_and_a_comparison_keep_within_the_viewport(self):
        fragment = ("level=11&primary=str&hero=pudge&item=yasha"
                    "&vs=level%3D11%26primary%3Dstr%26hero%3Dpudge")
        for width, height in [(1280, 880), (375, 812)]:
            with self.subTest(f"{width}x{height}"):
                set_viewport(driver, width, height)
                open_page(driver, PAGE, fragment)
                by_id("Button1").click()
                cell = value_cell(11, "move_speed")
                js("arguments[0].scrollIntoView({block: 'center'})", cell)
                cell.click()
                js("document.getElementById('Levels').scrollIntoView()")
                driver.save_screenshot(str(pathlib.Path(OUT_DIR,
                                                        f"page-compare-{width}x{height}.png")))
                self.assertLessEqual(js("return document.documentElement.scrollWidth"), width)
                for element_id in ("ExplainPane", "Compare"):
                    self.assertLessEqual(js("""return document.getElementById(arguments[0])
                                               .getBoundingClientRect().right""", element_id),
                                         width, element_id)

class PhoneLayout(unittest.TestCase):
    def setUp(self):
        set_viewport(driver, 375, 812)
        open_page(driver, PAGE)

    def test_the_level_table_fits_its_container(self):
        by_id("Button1").click()
        fit = js("""const scroll = document.querySelector('.table-scroll').getBoundingClientRect();
                    const table = document.getElementById('LevelTable').getBoundingClientRect();
                    const section = document.getElementById('Levels').getBoundingClientRect();
                    return [scroll.left >= section.left, scroll.right <= section.right,
                            table.left >= scroll.left];""")
        self.assertEqual(fit, [True, True, True])
        self.assertLessEqual(js("return document.documentElement.scrollWidth"), 375)

    def on_top_at_its_centre(self, element_id):
        """True when `element_id` is in the viewport, uncovered at its centre."""
        return js("""const element = document.getElementById(arguments[0]);
                     const box = element.getBoundingClientRect();
                     const hit = document.elementFromPoint((box.left + box.right) / 2,
                                                           (box.top + box.bottom) / 2);
                     return box.top >= 0 && box.bottom <= innerHeight && element.contains(hit);""",
                  element_id)

    def test_the_picker_comes_before_the_boxes(self):
        top = lambda element_id: js(
            "return document.getElementById(arguments[0]).getBoundingClientRect().top", element_id)
        self.assertLess(top("Picker"), top("GroupBox1"))
        self.assertTrue(self.on_top_at_its_centre("HeroSearch"))

    def test_the_level_and_start_stay_in_a_bar_at_the_bottom(self):
        for scrolled in ("0", "document.documentElement.scrollHeight / 2",
                         "document.documentElement.scrollHeight"):
            with self.subTest(scrolled=scrolled):
                js(f"window.scrollTo(0, {scrolled})")
                for element_id in ("ScrollBar1", "Label12", "Button1"):
                    self.assertTrue(self.on_top_at_its_centre(element_id), element_id)
                self.assertGreater(js("""return document.getElementById('Button1')
                                         .getBoundingClientRect().top"""),
                                   js("return innerHeight") * 0.8)
        by_id("ScrollBar1").send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(by_id("Label12").text, "当前等级2")

    def test_after_a_calculation_the_newest_report_is_in_view(self):
        js("window.scrollTo(0, 0)")
        by_id("Button1").click()
        by_id("Button1").click()
        memo = js("""const memo = document.getElementById('Memo1').getBoundingClientRect();
                     const bar = document.getElementById('Button1').getBoundingClientRect();
                     return [memo.top, memo.bottom, bar.top];""")
        self.assertGreaterEqual(memo[0], 0)
        self.assertLessEqual(memo[1], memo[2], "the pane ends above the bar")
        shown = js("""const memo = document.getElementById('Memo1');
                      return memo.scrollHeight - memo.scrollTop - memo.clientHeight;""")
        self.assertLessEqual(shown, 1, "the pane shows its end")
        report_lines = cli_output(1, "int", {}).count("\n")
        line_height = js("return parseFloat(getComputedStyle(document.getElementById('Memo1'))"
                         ".lineHeight)")
        self.assertGreaterEqual(js("return document.getElementById('Memo1').clientHeight"),
                                report_lines * line_height, "the whole newest report fits")



def fight_lines():
    """The fight panel's lines."""
    return js("""return [...document.getElementById('FightLines').children]
                 .map((line) => line.textContent);""")


def cli_figure_explanation(fragment, target, label):
    """The lines dotacalc-cli --explain --fight explains the figure labelled `label` of
    this build with, as the block's explanations list them first."""
    extra = ["--fight", "--explain"] + ([f"--target={target}"] if target is not None else [])
    lines = cli_link(fragment, *extra)[1].splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(f"{label}("))
    end = next((i for i in range(start + 1, len(lines)) if not lines[i].startswith("  ")),
               len(lines))
    return lines[start:end]


def cli_fight(fragment, target):
    """dotacalc-cli --link=FRAGMENT --fight [--target=TARGET]: the report
    above the fight block, and the block's lines."""
    extra = ["--fight"] + ([f"--target={target}"] if target is not None else [])
    status, out, err = cli_link(fragment, *extra)
    assert status in (0, 1), err
    start = out.index("战斗:\n")
    return out[:start], out[start:].splitlines()


class FightPanel(PageCase):
    # The build's link and the baseline pinned as its opponent (None: none
    # is pinned, the plain target).
    CASES = [
        ("Pudge with Vanguard against Phantom Assassin with Butterfly",
         "level=16&hero=pudge&item=vanguard", "level=16&hero=phantom_assassin&item=butterfly"),
        ("Pudge without Vanguard against the same",
         "level=16&hero=pudge", "level=16&hero=phantom_assassin&item=butterfly"),
        ("Daedalus and Crystalys together against Axe",
         "level=20&hero=phantom_assassin&item=greater_crit&item=lesser_crit", "level=12&hero=axe"),
        ("Monkey King Bar against Butterfly",
         "level=16&hero=sniper&item=monkey_king_bar", "level=16&hero=phantom_assassin&item=butterfly"),
        ("negative armour on the target", "level=6&hero=lina",
         "level=6&hero=pudge&bonus-armor=-8"),
        ("the plain target", "level=16&hero=pudge&item=vanguard&item=basher", None),
        ("the build's own skills and the baseline's",
         "level=16&hero=phantom_assassin&skill=coup_de_grace:3",
         "level=16&hero=phantom_assassin&item=butterfly&skill=blur:4"),
        ("a comma separator on both sides", "level=6&bonus-armor=1%2C5&decimal-separator=%2C",
         "level=3&bonus-armor=2%2C5&decimal-separator=%2C"),
        ("this build's report fails", "level=2&str-growth=1E19", "level=2&hero=axe"),
        ("the baseline's report fails", "level=2&hero=axe", "level=2&str-growth=1E19"),
    ]

    def open_with(self, fragment, baseline):
        vs = "" if baseline is None else "&vs=" + urllib.parse.quote(baseline, safe="")
        open_page(driver, PAGE, fragment + vs)
        by_id("Button1").click()

    def test_the_panel_and_the_duel_are_the_tools_fight_block(self):
        for name, fragment, baseline in self.CASES:
            with self.subTest(name):
                self.open_with(fragment, baseline)
                report, block = cli_fight(fragment, baseline)
                self.assertEqual(fight_lines(), block)
                self.assertEqual(pane(), report)
                self.assertTrue(by_id("Fight").is_displayed())

    def test_the_panel_waits_for_a_report_and_follows_the_baseline(self):
        fragment, baseline = "level=16&hero=pudge&item=vanguard", "level=16&hero=axe"
        open_page(driver, PAGE, fragment + "&vs=" + urllib.parse.quote(baseline, safe=""))
        self.assertFalse(by_id("Fight").is_displayed())
        by_id("Button1").click()
        self.assertEqual(fight_lines(), cli_fight(fragment, baseline)[1])
        self.assertIn("对决:", fight_lines())
        by_id("PinBaseline").click()
        plain = cli_fight(fragment, None)[1]
        self.assertEqual(fight_lines(), plain)
        self.assertTrue(fight_lines()[1].startswith("目标:普通目标"))
        by_id("PinBaseline").click()
        self.assertEqual(fight_lines(), cli_fight(fragment, fragment)[1])

    def test_a_chosen_figure_shows_the_tools_steps(self):
        # The build, its opponent, the figure's label and how it is chosen.
        cases = [
            ("damage per second on Butterfly", "level=16&hero=pudge&item=vanguard",
             "level=16&hero=phantom_assassin&item=butterfly", "每秒伤害", "click"),
            ("crits of Daedalus and Crystalys", "level=20&hero=phantom_assassin"
             "&item=greater_crit&item=lesser_crit", None, "暴击系数", "enter"),
            ("time to kill Axe", "level=6&hero=lina", "level=6&hero=axe", "击杀所需时间", "click"),
        ]
        for name, fragment, baseline, label, how in cases:
            with self.subTest(name):
                self.open_with(fragment, baseline)
                memo = pane()
                line = driver.find_element(
                    By.XPATH, f'//div[@id="FightLines"]/div[starts-with(., "{label}:")]')
                if how == "click":
                    line.click()
                else:
                    line.send_keys(Keys.ENTER)
                shown = js("""const pane = document.getElementById('ExplainPane');
                              const steps = pane.querySelector('.figure-steps');
                              return [pane.querySelector('h3').textContent,
                                      ...(steps ? steps.textContent.split('\\n') : [])];""")
                self.assertEqual(shown, cli_figure_explanation(fragment, baseline, label))
                self.assertEqual(pane(), memo)


def cli_fight_csv(fragment, target):
    """dotacalc-cli --link=FRAGMENT --all-levels --fight [--target=TARGET]
    --format=csv: a record by level, the figures by their keys."""
    extra = ["--all-levels", "--fight", "--format=csv"]
    extra += [f"--target={target}"] if target is not None else []
    status, out, err = cli_link(fragment, *extra)
    assert status in (0, 1), err
    return list(csv.DictReader(io.StringIO(out)))


def block_figures(fragment, target):
    """The figures' texts of dotacalc-cli --link=FRAGMENT --fight
    --target=TARGET by their labels, a figure not computed as ""."""
    lines = cli_fight(fragment, target)[1]
    figures = dict(line.split(":", 1) for line in lines[2:lines.index("对决:")])
    return {label: "" if text.startswith(("出错", "未算出")) else text
            for label, text in figures.items()}


def decimal_difference(minuend, subtrahend, separator):
    """The exact difference of two printed numbers as the comparison writes
    it ("+0.84", "-3", "0"), "" where either is missing or "∞"."""
    if "" in (minuend, subtrahend) or "∞" in (minuend, subtrahend):
        return ""
    difference = (decimal.Decimal(minuend.replace(separator, "."))
                  - decimal.Decimal(subtrahend.replace(separator, ".")))
    if difference == 0:
        return "0"
    sign = "+" if difference > 0 else "-"
    return sign + format(abs(difference), "f").replace(".", separator)


def at_level(fragment, level):
    """`fragment` with its level= set to `level`."""
    return re.sub(r"(^|&)level=\d+", rf"\g<1>level={level}", fragment)


FIGHT_FIGURE_KEYS = ["attacks_per_second", "average_hit", "physical_ehp", "magical_ehp",
                     "crit_factor", "hit_on_target", "proc_damage", "damage_per_second",
                     "lifesteal_per_second", "hits_to_kill", "time_to_kill"]


class FightFiguresBesideTheValues(PageCase):
    CHART_FIGURES = ["physical_ehp", "magical_ehp", "damage_per_second"]
    # The build's link and the baseline pinned (None: none, the plain target).
    CHART_CASES = [
        ("Pudge with Vanguard against Phantom Assassin with Butterfly",
         "level=16&hero=pudge&item=vanguard", "level=16&hero=phantom_assassin&item=butterfly"),
        ("Daedalus and Crystalys against Axe at its own level",
         "level=20&hero=phantom_assassin&item=greater_crit&item=lesser_crit", "level=12&hero=axe"),
        ("Lina against the plain target", "level=6&hero=lina", None),
        ("a report that faults from level 2 on", "level=1&str-growth=1E19", None),
    ]

    def chart_panel(self):
        """The fight panel's series labels and data, but the levels."""
        return js("""const chart = dotacalcPage.levelCharts()[3];
                     return [chart.series.slice(1).map((line) => line.label),
                             chart.data.slice(1)];""")

    def module_fights(self):
        """What the module gives the chart for the build the table shows."""
        return js("""const {core, page} = dotacalcPage;
                     return core.levelFights(...page.fightArguments(page.shown.fight));""")

    def assert_series(self, series, rows, column, records, key):
        """A chart series is the module's numbers, whose texts are the tool's
        and which they round to."""
        self.assertEqual(series, [row["numbers"][column] if column < len(row["numbers"]) else None
                                  for row in rows])
        texts = [row["values"][column] if column < len(row["values"]) else None for row in rows]
        self.assertEqual([text or "" for text in texts], [record[key] for record in records])
        for number, text in zip(series, texts):
            self.assertEqual(number is None, text is None)
            if number is not None:
                self.assertAlmostEqual(number, float(text), delta=0.005 + 1e-9)

    def test_each_chosen_figure_is_charted_at_every_level_as_the_tool_computes_it(self):
        for name, fragment, baseline in self.CHART_CASES:
            with self.subTest(name):
                FightPanel.open_with(self, fragment, baseline)
                current = address_parts()[0]
                mine = cli_fight_csv(fragment, baseline)
                theirs = cli_fight_csv(baseline, current) if baseline is not None else None
                fights = self.module_fights()
                self.assertEqual(fights["baselineRows"] is None, baseline is None)
                choice = Select(by_id("ChartFigure"))
                self.assertEqual([option.get_attribute("value") for option in choice.options],
                                 self.CHART_FIGURES)
                for column, key in enumerate(self.CHART_FIGURES, start=1):
                    choice.select_by_value(key)
                    heading = choice.first_selected_option.text
                    labels, series = self.chart_panel()
                    self.assertEqual(labels, [heading] + ([f"{heading}(基准)"] if baseline else []))
                    self.assert_series(series[0], fights["rows"], column, mine, key)
                    if baseline is not None:
                        self.assert_series(series[1], fights["baselineRows"], column, theirs, key)

    def test_the_legend_shows_the_chosen_figures_text_at_the_scroll_bars_level(self):
        fragment, baseline = "level=16&hero=pudge&item=vanguard", "level=16&hero=axe"
        FightPanel.open_with(self, fragment, baseline)
        Select(by_id("ChartFigure")).select_by_value("damage_per_second")
        mine = cli_fight_csv(fragment, baseline)[15]
        theirs = cli_fight_csv(baseline, address_parts()[0])[15]
        self.assertEqual(self.legend()[3], [["等级", "16"], ["每秒伤害", mine["damage_per_second"]],
                                            ["每秒伤害(基准)", theirs["damage_per_second"]]])
        self.assertEqual(mine["damage_per_second"],
                         block_figures(fragment, baseline)["每秒伤害"], "the fight panel's")

    legend = Levels.legend

    # The build's link and the baseline's, pinned; the comparison at the
    # build's level takes the baseline at that level too.
    COMPARISON_CASES = [
        ("Pudge with Vanguard against Phantom Assassin with Butterfly",
         "level=16&hero=pudge&item=vanguard", "level=16&hero=phantom_assassin&item=butterfly"),
        ("the baseline at the comparison's level, not its own",
         "level=20&hero=phantom_assassin&item=greater_crit&item=lesser_crit", "level=12&hero=axe"),
        ("Monkey King Bar against Butterfly",
         "level=16&hero=sniper&item=monkey_king_bar", "level=16&hero=phantom_assassin&item=butterfly"),
        ("a comma separator on both sides", "level=6&bonus-armor=1%2C5&decimal-separator=%2C",
         "level=3&bonus-armor=2%2C5&decimal-separator=%2C"),
        ("a baseline whose regeneration outpaces the damage", "level=6&hero=lina",
         "level=6&hero=pudge&bonus-hp-regen=1000"),
    ]

    def test_the_comparisons_figures_are_the_tools_fight_figures_of_each_side(self):
        for name, fragment, baseline in self.COMPARISON_CASES:
            with self.subTest(name):
                FightPanel.open_with(self, fragment, baseline)
                current = address_parts()[0]
                level = int(re.search(r"level=(\d+)", current).group(1))
                separator = js("return dotacalcPage.page.separator")
                mine = block_figures(current, at_level(baseline, level))
                theirs = block_figures(at_level(baseline, level), current)
                headings = js("""return [...document.querySelectorAll(
                                   '#CompareTable tbody.fight tr[data-value] th')]
                                 .map((cell) => cell.textContent);""")
                self.assertEqual(len(headings), len(FIGHT_FIGURE_KEYS))
                expected = []
                for key, heading in zip(FIGHT_FIGURE_KEYS, headings):
                    label = heading.removesuffix(f" {key}")
                    expected.append([key, mine[label], theirs[label],
                                     decimal_difference(mine[label], theirs[label], separator)])
                self.assertEqual(figure_rows(), expected)
                self.assertEqual(len(comparison_rows()), 20)

    def test_a_figure_is_better_its_own_way_and_a_kill_without_end_is_worst(self):
        FightPanel.open_with(self, "level=6&hero=lina", "level=6&hero=pudge&bonus-hp-regen=1000")
        verdicts = js("""return Object.fromEntries([...document.querySelectorAll(
                           '#CompareTable tbody.fight tr[data-value]')].map((row) =>
                           [row.dataset.value, row.cells[3].dataset.verdict]));""")
        rows = {row[0]: row for row in figure_rows()}
        self.assertEqual(rows["time_to_kill"][1], "∞")
        self.assertEqual(verdicts["time_to_kill"], "worse")
        for key in ["physical_ehp", "damage_per_second", "hits_to_kill"]:
            difference = rows[key][3]
            higher_is_better = key != "hits_to_kill"
            with self.subTest(key):
                self.assertIn(difference[:1], "+-")
                self.assertEqual(verdicts[key],
                                 "better" if (difference[0] == "+") == higher_is_better else "worse")

    def test_no_figures_are_compared_when_a_report_fails(self):
        FightPanel.open_with(self, "level=2&str-growth=1E19", "level=2&hero=axe")
        self.assertEqual(len(comparison_rows()), 20)
        self.assertEqual(figure_rows(), [])
        self.assertEqual(js("return document.querySelectorAll('#CompareTable tbody.fight').length"),
                         0)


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
