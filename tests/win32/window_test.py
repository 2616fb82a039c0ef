#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Black-box tests of the Windows window dotacalc.exe, run under wine on an
X display (scripts/win32_window_test.sh): xdotool moves the mouse, clicks
and presses keys on the real program, and dotacalc-window-probe.exe reads
the controls' texts (WM_GETTEXT), sets the boxes' texts, tells which control
has the focus and changes the user's decimal separator; in the dialog
"英雄与物品" it types in the search and the slots and clicks the skill rows'
steps and the buttons (WM_SETTEXT, WM_COMMAND). The reports are compared
with dotacalc-cli.exe's for the same inputs, under wine too.

Every wait is on a condition (a text, a count of lines, the focus), with a
limit only a fault reaches: nothing depends on how long wine takes.

Environment: WINE (the wine loader), DOTACALC_WIN32_BIN (the folder of
dotacalc.exe, dotacalc-cli.exe and dotacalc-window-probe.exe) and, for the
screenshot, DOTACALC_SCREENSHOT (a PNG path; none is written without it).
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

WINE = os.environ["WINE"]
BIN = Path(os.environ["DOTACALC_WIN32_BIN"])
SCREENSHOT = os.environ.get("DOTACALC_SCREENSHOT")
HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# Seconds: no condition takes this long unless something is broken.
LIMIT = int(os.environ.get("DOTACALC_WAIT_LIMIT", "120"))

# The boxes the builds below fill, with the tool's option for each.
OPTION_OF_BOX = {
    "Edit1": "--initial-str", "Edit2": "--initial-agi", "Edit3": "--initial-int",
    "Edit4": "--str-growth", "Edit5": "--agi-growth", "Edit6": "--int-growth",
    "Edit7": "--base-hp", "Edit8": "--base-attack-interval", "Edit10": "--initial-damage-min",
    "Edit12": "--initial-defense", "Edit14": "--bonus-str", "Edit19": "--bonus-base-damage-pct",
    "Edit21": "--bonus-armor", "Edit22": "--bonus-move-speed-pct",
    "Edit24": "--bonus-attack-speed-pct", "Edit25": "--bonus-hp-regen",
}
PRIMARY_OF_BUTTON = {"RadioButton1": "str", "RadioButton2": "agi", "RadioButton3": "int"}

# The builds: a name, the boxes typed, the level and the radio button
# clicked (None: RadioButton3 as at start).
BUILDS = [
    ("the default hero at level 1", {}, 1, None),
    ("the default hero at level 6, strength", {}, 6, "RadioButton1"),
    ("items on an agility hero at level 11",
     {"Edit2": "22", "Edit14": "10", "Edit19": "25", "Edit24": "40", "Edit21": "2.5"}, 11,
     "RadioButton2"),
    ("hexadecimal, spaces and exponents at level 3",
     {"Edit10": "$2C", "Edit22": " 12", "Edit8": "1.7 ", "Edit21": "1e1"}, 3, "RadioButton1"),
    ("large and negative values at level 25",
     {"Edit1": "2147483647", "Edit12": "-3.5", "Edit7": "-150", "Edit4": "0.000123"}, 25, None),
]

# The real boxes' initial texts, which hold the separator.
REAL_BOXES = {"Edit4": "2.5", "Edit5": "1.4", "Edit6": "2.6", "Edit8": "1.50"}

ERROR_LINES = ["-------------------------------", "出错，请检查输入数值"]
ABOUT_LINES = [
    "-------------------------------",
    "Tolvaris制作 欢迎访问百度Tolvaris贴吧和Dota玩家贴吧",
    "·程序未对任何输入数值进行范围判断，所以输入时请自觉输入合理数值，当数值为空时请保证输入框内是0",
    "·程序默认的数值为67C风行者数据，注意多数英雄的基础攻击间隔是1.7",
    "·初始防护值不是初始护甲值，请注意",
    "·可能在四舍五入等地方有少许误差，仅仅作为参考！！若有疑问，欢迎讨论~~",
    "",
    "Tolvaris  10.6.15",
]

# Tab from Edit1 visits these, then Edit1 again (RadioButton3 checked).
TAB_ORDER = [
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "ScrollBar1", "Edit10", "Edit11",
    "Edit12", "Edit13", "RadioButton3", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18",
    "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27",
    "Edit9", "Edit28", "Button1", "Memo1", "Button2", "Button3", "Edit7", "Edit8", "Button4",
]

EVERY_BOX = [f"Edit{n}" for n in range(1, 29)]

# The picker's builds: a name, the window's level, the hero typed in the
# search, the items typed in the slots, the skill rows' clicks (the
# ability's English name, the part clicked, how often) and the stacks typed
# (the ability's name, the count), the radio button the hero's attribute
# checks, and the tool's options for the same picks.
PICKS = [
    ("Dragon Knight at 16 with two items and a skill build", 16, "dragon_knight",
     ["bracer", "yasha"],
     [("Dragon Blood", "LevelUp", 4), ("Attribute Bonus", "LevelUp", 3),
      ("Elder Dragon Form", "LevelUp", 1), ("Elder Dragon Form", "Switch", 1)], [],
     "RadioButton1",
     ["--hero=dragon_knight", "--item=bracer", "--item=yasha", "--skill=dragon_blood:4",
      "--attribute-bonus=3", "--skill=elder_dragon_form:1", "--skill=elder_dragon_form:on"]),
    ("Pudge at 3 with Flesh Heap's stacks, Power Treads on agility and a slot left empty", 3,
     "屠夫", ["", "power_treads:agi", "blades of attack"],
     [("Flesh Heap", "LevelUp", 2), ("Attribute Bonus", "LevelUp", 1)], [("Flesh Heap", "7")],
     "RadioButton1",
     ["--hero=pudge", "--item=power_treads:agi", "--item=blades_of_attack",
      "--skill=flesh_heap:2", "--skill=flesh_heap:stacks=7", "--attribute-bonus=1"]),
]


def run(command, **options):
    """Runs `command` and gives its standard output as text."""
    # The probe's own waits end within LIMIT; this limit only catches a hang.
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=LIMIT + 60, **options)
    if result.returncode != 0:
        raise AssertionError(f"{command[1:]} failed ({result.returncode}): "
                             f"{result.stderr.decode(errors='replace')}")
    return result.stdout.decode()


def probe(*arguments):
    """What dotacalc-window-probe.exe prints for `arguments`."""
    return run([WINE, str(BIN / "dotacalc-window-probe.exe"), *arguments])


def xdotool(*arguments):
    run(["xdotool", *arguments])


def cli_report(boxes, level, button, separator="."):
    """dotacalc-cli.exe's report of the build, as the pane shows it."""
    options = [f"{OPTION_OF_BOX[box]}={text}" for box, text in boxes.items()]
    options += [f"--level={level}", f"--primary={PRIMARY_OF_BUTTON[button or 'RadioButton3']}",
                f"--decimal-separator={separator}"]
    return run([WINE, str(BIN / "dotacalc-cli.exe"), *options])


def cli_picked_report(level, options):
    """dotacalc-cli.exe's report of the picks given as its options."""
    return run([WINE, str(BIN / "dotacalc-cli.exe"), *options, f"--level={level}"])


def set_decimal_separator(separator):
    """Sets the user's decimal separator and announces the change."""
    probe("set-decimal", separator)


class Window:
    """dotacalc.exe running, from its first painted window to its close."""

    def __enter__(self):
        # No window of an earlier run is left to answer in its place.
        probe("wait-closed", str(LIMIT))
        self.started = time.monotonic()
        self.process = subprocess.Popen([WINE, str(BIN / "dotacalc.exe")])
        try:
            # Its X window first, without a second wine program starting
            # beside it: two that start together while wine brings up its
            # desktop can hang.
            xdotool("search", "--sync", "--onlyvisible", "--name", "^TolvaDota")
            probe("wait-shown", str(LIMIT))
            self.shown_after = time.monotonic() - self.started
            # The pointer over the window, on a label: X sends the keys there.
            self.move_to("Label2")
        except BaseException:
            self.process.kill()
            self.process.wait(LIMIT)
            raise
        return self

    def __exit__(self, *failure):
        try:
            probe("close")
            self.process.wait(LIMIT)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait(LIMIT)

    def point(self, name):
        return probe("where", name).split()

    def move_to(self, name):
        self.move_to_point(*self.point(name))

    def move_to_point(self, x, y):
        """Moves the pointer and waits until the window's system sees it
        there, so that a click goes where the pointer is."""
        xdotool("mousemove", str(x), str(y))
        probe("wait-cursor", str(x), str(y), str(LIMIT))

    def click(self, name):
        self.click_at(*self.point(name))

    def click_at(self, x, y):
        self.move_to_point(x, y)
        xdotool("click", "1")

    def rect(self, name):
        return [int(part) for part in probe("rect", name).split()]

    def keys(self, *keys):
        xdotool("key", *keys)

    def text(self, name):
        return probe("text", name)

    def pane(self):
        """The pane's text with "\\n" for each line break, as the tool prints."""
        return self.text("Memo1").replace("\r\n", "\n")

    def wait_text(self, name, text):
        probe("wait-text", name, text, str(LIMIT))

    def wait_focus(self, name):
        probe("wait-focus", name, str(LIMIT))

    def press(self, button, lines):
        """Clicks `button` and waits until the pane holds `lines` more lines."""
        before = self.pane().count("\n")
        self.click(button)
        probe("wait-lines", str(before + lines), str(LIMIT))

    def level_arrow(self, right):
        """The screen point of the level bar's right or left arrow."""
        left, top, end, bottom = self.rect("ScrollBar1")
        half = (bottom - top) // 2
        return (end - half if right else left + half), top + half

    def set_level(self, level):
        """Clicks the right arrow until the label shows `level`."""
        current = int(self.text("Label12").removeprefix("当前等级"))
        for reached in range(current + 1, level + 1):
            self.click_at(*self.level_arrow(right=True))
            self.wait_text("Label12", f"当前等级{reached}")

    def boxes(self):
        """Every box's text, Edit1 first."""
        return probe("texts", *EVERY_BOX).split("\n")[:-1]

    def open_picker(self):
        """Clicks "英雄与物品…" and waits for the dialog."""
        self.click("Button4")
        probe("dialog-wait-shown", str(LIMIT))

    def close_picker(self, button):
        """Clicks the dialog's `button` ("OkButton" or "CancelButton") and
        waits until the dialog is gone."""
        probe("dialog-click", button)
        probe("dialog-wait-closed", str(LIMIT))

    def type_build(self, boxes, level, button):
        for box, text in boxes.items():
            probe("set", box, text)
        self.set_level(level)
        if button is not None:
            self.click(button)
            self.wait_focus(button)


def setUpModule():
    # A run stopped half-way may have left another separator behind.
    set_decimal_separator(".")


def lines_text(lines):
    return "".join(line + "\n" for line in lines)


class Reports(unittest.TestCase):
    """Each build's report in the pane is the tool's, byte for byte."""

    def test_builds_as_the_tool_reports_them(self):
        for name, boxes, level, button in BUILDS:
            with self.subTest(name), Window() as window:
                window.type_build(boxes, level, button)
                if button is not None:
                    self.assertEqual(probe("checked", button), "1\n")
                expected = cli_report(boxes, level, button)
                window.press("Button1", expected.count("\n"))
                self.assertEqual(window.pane(), expected)

    def test_a_bad_box_appends_the_two_error_lines(self):
        with Window() as window:
            window.press("Button3", len(ABOUT_LINES))
            probe("set", "Edit14", "1.5")
            window.press("Button1", len(ERROR_LINES))
            self.assertEqual(window.pane(), lines_text(ABOUT_LINES + ERROR_LINES))

    def test_a_huge_box_is_read_and_the_window_answers_after_it(self):
        # Ten million spaces before "16": the integer box reads 16. It comes
        # from another program (WM_SETTEXT), and as a user gives it: pasted
        # over the box's selected text with Ctrl+V.
        text = " " * 10_000_000 + "16"
        expected = cli_report({"Edit1": "16"}, 1, None)
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "box.txt")
            path.write_text(text)
            file = "Z:" + str(path).replace("/", "\\")
            for way in ("set", "paste"):
                with self.subTest(way), Window() as window:
                    if way == "set":
                        probe("set-file", "Edit1", file)
                    else:
                        probe("set-clipboard", file)
                        window.wait_focus("Edit1")
                        window.keys("ctrl+v")
                    probe("wait-length", "Edit1", str(len(text)), str(LIMIT))
                    window.press("Button1", expected.count("\n"))
                    window.press("Button3", len(ABOUT_LINES))
                    self.assertEqual(window.pane(), expected + lines_text(ABOUT_LINES))


class PaneCommands(unittest.TestCase):
    """"清屏", "关于" and the append rule."""

    def test_about_clear_and_the_append_rule(self):
        with Window() as window:
            window.press("Button3", len(ABOUT_LINES))
            self.assertEqual(window.pane(), lines_text(ABOUT_LINES))
            report = cli_report({}, 1, None)
            window.press("Button1", report.count("\n"))
            self.assertEqual(window.pane(), lines_text(ABOUT_LINES) + report)
            window.click("Button2")
            window.wait_text("Memo1", "")
            # Text the user typed without a final line break: the next line
            # starts on a line of its own and the empty About line only ends
            # the line before it.
            window.click("Memo1")
            window.keys("a", "b")
            window.wait_text("Memo1", "ab")
            window.press("Button3", len(ABOUT_LINES) - 1)
            self.assertEqual(window.pane(),
                             "ab\n" + lines_text(ABOUT_LINES[:6] + ABOUT_LINES[7:]))
            window.click("Button2")
            window.wait_text("Memo1", "")


class LevelAndAttribute(unittest.TestCase):
    """The level label follows the scroll bar; the radio buttons are exclusive."""

    def test_the_label_follows_arrows_track_and_keys(self):
        with Window() as window:
            # At 1 the left arrow changes nothing; the right one moves one level.
            window.click_at(*window.level_arrow(right=False))
            window.click_at(*window.level_arrow(right=True))
            window.wait_text("Label12", "当前等级2")
            window.click_at(*window.level_arrow(right=False))
            window.wait_text("Label12", "当前等级1")
            # A click in the track, right of the thumb, moves exactly one level.
            left, top, end, bottom = window.rect("ScrollBar1")
            window.click_at(end - 3 * (bottom - top), (top + bottom) // 2)
            window.wait_text("Label12", "当前等级2")
            # The keyboard, with the focus on the scroll bar.
            window.click("Edit6")
            window.keys("Tab")
            window.wait_focus("ScrollBar1")
            for key, label in (("Right", "当前等级3"), ("End", "当前等级25"),
                               ("Right", "当前等级25"), ("Home", "当前等级1")):
                window.keys(key)
                window.wait_text("Label12", label)

    def test_the_radio_buttons_check_one_at_a_time(self):
        with Window() as window:
            for button in ("RadioButton1", "RadioButton2", "RadioButton3"):
                window.click(button)
                probe("wait-focus", button, str(LIMIT))
                states = [probe("checked", other) for other in PRIMARY_OF_BUTTON]
                self.assertEqual(states, ["1\n" if other == button else "0\n"
                                          for other in PRIMARY_OF_BUTTON])
            # The frame around them, outside the buttons, changes nothing.
            left, top, end, bottom = window.rect("RadioGroup1")
            window.click_at(end - 4, bottom - 4)
            self.assertEqual(probe("checked", "RadioButton3"), "1\n")


def dialog(command, name, *arguments):
    """What the probe prints for the dialog's control `name`."""
    return probe(f"dialog-{command}", name, *arguments)


class Picker(unittest.TestCase):
    """"英雄与物品…": the picks fill the boxes as the tool's options do, the
    dialog opens again on them, and "取消" changes nothing."""

    def pick(self, hero, items, clicks, stacks):
        for slot, item in enumerate(items, start=1):
            dialog("set", f"ItemSlot{slot}", item)
        dialog("set", "HeroSearch", hero)
        for skill, part, times in clicks:
            for _ in range(times):
                dialog("click", f"Skill:{skill}:{part}")
        for skill, count in stacks:
            dialog("set", f"Skill:{skill}:Stacks", count)

    def test_the_picks_fill_the_boxes_the_tool_fills(self):
        for name, level, hero, items, clicks, stacks, button, options in PICKS:
            with self.subTest(name), Window() as window:
                window.set_level(level)
                window.open_picker()
                self.pick(hero, items, clicks, stacks)
                self.assertEqual(dialog("enabled", "OkButton"), "1\n")
                window.close_picker("OkButton")
                self.assertEqual(probe("checked", button), "1\n")
                expected = cli_picked_report(level, options)
                window.press("Button1", expected.count("\n"))
                self.assertEqual(window.pane(), expected)
                # It opens again on what it wrote.
                window.open_picker()
                for slot, item in enumerate(items, start=1):
                    reopened = dialog("text", f"ItemSlot{slot}")
                    self.assertEqual(reopened == "", item == "", (slot, reopened))
                for skill, _, _ in clicks:
                    self.assertNotEqual(dialog("text", f"Skill:{skill}:Level")[0], "0")
                window.close_picker("CancelButton")

    def test_a_stepper_stops_at_the_rules_and_ok_waits_for_every_slot(self):
        with Window() as window:
            window.set_level(5)
            window.open_picker()
            dialog("set", "HeroSearch", "dragon knight")
            self.assertIn("> 　龙骑士", dialog("list", "HeroList"))
            for _ in range(6):
                dialog("click", "Skill:Dragon Blood:LevelUp")
            # Level 4 needs hero level 7; the ultimate none before 6.
            self.assertEqual(dialog("text", "Skill:Dragon Blood:Level"), "3 / 4")
            self.assertEqual(dialog("enabled", "Skill:Dragon Blood:LevelUp"), "0\n")
            dialog("click", "Skill:Elder Dragon Form:LevelUp")
            self.assertEqual(dialog("text", "Skill:Elder Dragon Form:Level"), "0 / 3")
            self.assertEqual(dialog("text", "SkillPointsLabel"), "等级5：剩余技能点 2")
            # A slot that does not read holds 确定 back and says why.
            dialog("set", "ItemSlot2", "yasa")
            self.assertEqual(dialog("enabled", "OkButton"), "0\n")
            self.assertIn("物品2：找不到物品“yasa”", dialog("text", "NotesView"))
            dialog("set", "ItemSlot2", "yas")
            self.assertIn("> 夜叉 Yasha", dialog("list", "ItemChoices"))
            self.assertEqual(dialog("enabled", "OkButton"), "0\n")
            dialog("set", "ItemSlot2", "夜叉 Yasha")
            self.assertEqual(dialog("enabled", "OkButton"), "1\n")
            self.assertEqual(dialog("text", "BuildCostLabel"), "物品总价：2050金")
            window.close_picker("CancelButton")

    def test_enter_takes_the_hero_the_search_names_and_escape_cancels(self):
        with Window() as window:
            window.open_picker()
            window.move_to_point(*dialog("where", "HeroSearch").split())
            dialog("set", "HeroSearch", "pudge")
            window.keys("Return")
            probe("dialog-wait-closed", str(LIMIT))
            window.wait_text("Edit1", "25")
            self.assertEqual(probe("checked", "RadioButton1"), "1\n")
            before = window.boxes()
            window.open_picker()
            self.assertIn("> 　帕吉（屠夫）  Pudge", dialog("list", "HeroList"))
            window.move_to_point(*dialog("where", "HeroSearch").split())
            dialog("set", "ItemSlot1", "bracer")
            window.keys("Escape")
            probe("dialog-wait-closed", str(LIMIT))
            self.assertEqual(window.boxes(), before)

    def test_cancel_changes_nothing(self):
        with Window() as window:
            before = window.boxes()
            window.open_picker()
            self.pick("pudge", ["bracer", "yasha"], [("Flesh Heap", "LevelUp", 1)], [])
            window.close_picker("CancelButton")
            self.assertEqual(window.boxes(), before)
            self.assertEqual(probe("checked", "RadioButton3"), "1\n")
            # Nor was anything kept for the next opening.
            window.open_picker()
            self.assertEqual(dialog("text", "ItemSlot1"), "")
            self.assertEqual(dialog("text", "SkillPointsLabel"), "未选英雄：没有技能。")
            window.close_picker("CancelButton")
            self.assertEqual(window.boxes(), before)


class KeyboardFocus(unittest.TestCase):
    """The tab order, and Tab reaching only the checked radio button."""

    def test_the_tab_order(self):
        with Window() as window:
            window.wait_focus("Edit1")
            for name in TAB_ORDER[1:] + TAB_ORDER[:1]:
                window.keys("Tab")
                window.wait_focus(name)
            window.keys("shift+Tab")
            window.wait_focus("Button4")

    def test_tab_reaches_the_checked_radio_button(self):
        with Window() as window:
            window.click("RadioButton1")
            window.wait_focus("RadioButton1")
            window.click("Edit13")
            for key, name in (("Tab", "RadioButton1"), ("Tab", "Edit14"),
                              ("shift+Tab", "RadioButton1"), ("shift+Tab", "Edit13")):
                window.keys(key)
                window.wait_focus(name)


class DecimalSeparator(unittest.TestCase):
    """The separator of the user's settings, at start and after a change."""

    def tearDown(self):
        set_decimal_separator(".")

    def test_a_comma_and_a_change_while_running(self):
        set_decimal_separator(",")
        comma_boxes = {box: text.replace(".", ",") for box, text in REAL_BOXES.items()}
        with Window() as window:
            # The initial texts hold ".", which a comma does not read.
            window.press("Button1", len(ERROR_LINES))
            self.assertEqual(window.pane(), lines_text(ERROR_LINES))
            window.click("Button2")
            window.wait_text("Memo1", "")
            window.type_build(comma_boxes, 6, None)
            expected = cli_report(comma_boxes, 6, None, ",")
            window.press("Button1", expected.count("\n"))
            self.assertEqual(window.pane(), expected)
            # A full stop again, announced while the window runs.
            set_decimal_separator(".")
            window.click("Button2")
            window.wait_text("Memo1", "")
            window.type_build(REAL_BOXES, 6, None)
            expected = cli_report(REAL_BOXES, 6, None, ".")
            window.press("Button1", expected.count("\n"))
            self.assertEqual(window.pane(), expected)


class Screenshot(unittest.TestCase):
    """The window as it opens, saved for the documentation, and the time
    from its start to its first painted window."""

    def test_screenshot_and_start_time(self):
        with Window() as window:
            print(f"\nwindow_test: dotacalc.exe painted its window {window.shown_after:.2f} s "
                  "after its start", file=sys.stderr)
            if SCREENSHOT:
                bitmap = Path(SCREENSHOT).with_suffix(".bmp")
                probe("screenshot", "Z:" + str(bitmap).replace("/", "\\"))
                run([sys.executable, str(ROOT / "scripts" / "bmp_to_png.py"), str(bitmap),
                     SCREENSHOT])
                bitmap.unlink()


if __name__ == "__main__":
    unittest.main(verbosity=2)
