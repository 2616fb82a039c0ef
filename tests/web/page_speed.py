# SPDX-License-Identifier: MIT
"""Speed of the page in headless Chromium, beside the native figures.

/usr/bin/python3 page_speed.py PAGE [DOTACALC_BENCH]

Measures, inside the page opened from disk: one report (the module's
calculate(), texts in and fifteen lines out, as "开始计算" asks for it), all
25 levels for the chart and table (levelRows()), a whole press of "开始计算"
(report, pane and the redrawn chart and table), the same press as one frame
sees it with a pinned baseline and a chosen value (the comparison and the
explanation besides, the chart drawn and the page laid out), the 10th and the
1,000th press into a pane that keeps every line, a skill stepper's step (the
boxes, steppers, chart and table redrawn; and with the address it writes
after its frame, all the work a step makes), the fight figures of all 25 levels
for the chart (levelFights(), against the plain target, and against a
pinned baseline with the baseline's own series), a press of "开始计算" as
one frame sees it with the duel, the chart's fight figures and the
comparison's (a fight build against a pinned baseline), a key press in the hero
picker and in an item slot (the core's search over every hero or item, the
list redrawn and laid out), and the time from the start of navigation until
the page is interactive (boxes filled, handlers connected). Each figure is
the median of several rounds. With the native
benchmark program given, its RunCalculation figures are printed beside them.
The goals are printed with a verdict; nothing here fails on a slow machine.
"""
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

from browser import chromium, open_page, set_viewport

ROUNDS = 7

# One round of `calls` calls, in microseconds per call.
TIMING_SCRIPT = """
const [what, calls] = arguments;
const {core, page} = window.dotacalcPage;
const boxes = window.dotacalcPage.page.boxesText();
let fresh = 0;  // the bonus strength of a build no call asked for before
const run = {
  report: () => core.calculate(boxes, 1, 3, page.separator).split('\\n'),
  levels: () => core.levelRows(boxes, 3, page.separator),
  fights: () => core.levelFights(...page.fightArguments(page.fightBuild(boxes))),
  fights_cold: () => {
    fresh = (fresh + 1) % 1000;
    const texts = boxes.split('\\n');
    texts[13] = String(fresh);
    return core.levelFights(...page.fightArguments(page.fightBuild(texts.join('\\n'))));
  },
  press: () => document.getElementById('Button1').click(),
}[what];
run();
const start = performance.now();
for (let i = 0; i < calls; ++i) run();
const perCall = (performance.now() - start) * 1000 / calls;
document.getElementById('Memo1').value = '';
return perCall;
"""

# One round of `presses` presses of "开始计算", each alone as a frame gets
# it, in microseconds each: the click, the chart's drawing the press queued,
# and the page laid out; the median press of the round.
FRAME_SCRIPT = """
const [presses] = arguments;
const done = arguments[arguments.length - 1];
const button = document.getElementById('Button1');
const memo = document.getElementById('Memo1');
(async () => {
  const times = [];
  for (let i = 0; i < presses; ++i) {
    memo.value = '';
    await new Promise((resolve) => setTimeout(resolve, 0));
    const start = performance.now();
    button.click();
    await Promise.resolve();
    void document.body.offsetHeight;
    times.push((performance.now() - start) * 1000);
  }
  times.sort((a, b) => a - b);
  done(times[Math.floor(times.length / 2)]);
})();
"""
# `presses` presses of "开始计算" one after the other into a pane that keeps
# every line, each as a frame gets it, in microseconds: the median of the
# presses around the 10th and around the last, for a pane whose append must
# not grow with what it holds.
PANE_SCRIPT = """
const [presses] = arguments;
const done = arguments[arguments.length - 1];
const button = document.getElementById('Button1');
document.getElementById('Memo1').value = '';
(async () => {
  const times = [];
  for (let i = 0; i < presses; ++i) {
    await new Promise((resolve) => setTimeout(resolve, 0));
    const start = performance.now();
    button.click();
    await Promise.resolve();
    void document.body.offsetHeight;
    times.push((performance.now() - start) * 1000);
  }
  const median = (from, to) => times.slice(from, to).sort((a, b) => a - b)[(to - from) >> 1];
  done([median(5, 16), median(presses - 11, presses)]);
  document.getElementById('Memo1').value = '';
})();
"""
PANE_PRESSES = 1000

# A skill stepper's "+" and "−" of Dragon Blood at level 16, one after the
# other, each as a frame gets it, in microseconds: the core's moves and
# boxes, the steppers, the chart and the table redrawn, and the page laid
# out; the median step. With `withAddress` the address the step writes once
# its frame is drawn is written at once and timed with it.
SKILL_STEP_BUILD = "level=16&hero=dragon_knight"
SKILL_STEP_SCRIPT = """
const [steps, withAddress] = arguments;
const done = arguments[arguments.length - 1];
const button = (sign) => document.querySelector(
  `#SkillList [data-skill="dragon_blood"] button:${sign === '+' ? 'last' : 'first'}-of-type`);
(async () => {
  const times = [];
  for (let i = 0; i < steps; ++i) {
    await new Promise((resolve) => setTimeout(resolve, 0));
    const start = performance.now();
    button(i % 2 === 0 ? '+' : '-').click();
    if (withAddress) window.dotacalcPage.page.flushAddress();
    await Promise.resolve();
    void document.body.offsetHeight;
    times.push((performance.now() - start) * 1000);
  }
  times.sort((a, b) => a - b);
  done(times[Math.floor(times.length / 2)]);
})();
"""
SKILL_STEPS = 40

# The press with a comparison: Pudge with Yasha against Pudge at level 11,
# the hit points of level 11 explained.
COMPARED_BUILD = "level=11&primary=str&hero=pudge&item=yasha&vs=" \
    "level%3D11%26primary%3Dstr%26hero%3Dpudge"
FRAME_PRESSES = 20

# The same presses, each after a box changed as a player changes one
# (bonus strength, a value no press had before): nothing of this build is
# kept from the press before, and the table, chart and comparison change.
CHANGED_FRAME_SCRIPT = FRAME_SCRIPT.replace(
    "    memo.value = '';\n",
    "    memo.value = '';\n    document.getElementById('Edit14').value = String(i + 1);\n")

# The fight figures and the press with a duel: Pudge with Vanguard, against
# the plain target and against Phantom Assassin with Butterfly pinned, level 16.
FIGHT_BUILD = "level=16&hero=pudge&item=vanguard"
FIGHT_BASELINE = "level%3D16%26hero%3Dphantom_assassin%26item%3Dbutterfly"

# A hostile link applied to the open page: about 2 MB of distinct unknown
# names read by the module and told in the bounded notice, the page laid
# out; in microseconds.
HOSTILE_LINK_SCRIPT = """
const [parts] = arguments;
const names = [];
for (let i = 0; i < parts; ++i) names.push(`n${i}=1`);
const fragment = names.join('&');
const start = performance.now();
window.dotacalcPage.page.applyLink(fragment);
void document.body.offsetHeight;
return (performance.now() - start) * 1000;
"""
HOSTILE_LINK_PARTS = 200_000

# One round of key presses in a search field of the picker, in
# microseconds per key: each text as the field holds it after a key, the
# input event the key sends, and the list laid out as it is then shown.
KEY_PRESS_SCRIPT = """
const [fieldId, texts] = arguments;
const field = document.getElementById(fieldId);
const list = document.getElementById(field.getAttribute('aria-controls'));
field.focus();
const start = performance.now();
for (const text of texts) {
  field.value = text;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  void list.offsetHeight;
}
const perKey = (performance.now() - start) * 1000 / texts.length;
field.blur();
return perKey;
"""

# What a player types, key after key: names that list many entries after
# the first key and few after the last, Chinese and English, and a field
# emptied (every entry listed).
def typed_keys(*names):
    return [name[:length] for name in names for length in range(len(name) + 1)]


# Names, pinyin in full and as initials, and typos, which search the closest names.
HERO_KEYS = typed_keys("pudge", "shadow fiend", "风行者", "crystal maiden", "am", "屠夫",
                       "jiansheng", "tf", "剑胜", "juggernat")
ITEM_KEYS = typed_keys("bracer", "power treads", "夜叉", "black king bar", "boots", "护腕",
                       "bkb", "heihuang", "假腿", "brcaer")
KEY_PRESS_ROUNDS = 20
# The one file's size, 400 KB.
PAGE_SIZE_GOAL = 400_000

GOALS = {"report": 50.0, "levels": 3000.0, "interactive": 300_000.0,
         "hero_key": 2000.0, "item_key": 2000.0, "compared_frame": 16_000.0,
         "hostile_link": 1_500_000.0, "skill_step": 16_000.0,
         "fights": 1000.0, "fights_cold": 1000.0, "fights_baseline": 1000.0, "fight_frame": 8000.0}


def median_us(driver, what, calls):
    return statistics.median(driver.execute_script(TIMING_SCRIPT, what, calls)
                             for _ in range(ROUNDS))


def key_press_us(driver, field_id, keys):
    return statistics.median(driver.execute_script(KEY_PRESS_SCRIPT, field_id, keys)
                             for _ in range(KEY_PRESS_ROUNDS))


def frame_us(driver):
    return statistics.median(driver.execute_async_script(FRAME_SCRIPT, FRAME_PRESSES)
                             for _ in range(ROUNDS))


def compared_frame_us(driver, page):
    """A press with the comparison and an explanation: the page opened with a
    baseline, a value chosen, then the presses."""
    open_page(driver, page, COMPARED_BUILD)
    driver.find_element("id", "Button1").click()
    driver.find_element("css selector", 'td[data-level="11"][data-value="hp"]').click()
    return frame_us(driver)


def fight_figures_us(driver, page):
    """The chart's fight figures of 25 levels, against the plain target and
    with a pinned baseline (both builds' series), their reports those the
    levels' table computed for the same boxes, as a press has them; and
    against the plain target for boxes no call had before, the call
    computing its own reports."""
    open_page(driver, page, FIGHT_BUILD)
    plain = median_us(driver, "fights", 200)
    cold = median_us(driver, "fights_cold", 200)
    open_page(driver, page, f"{FIGHT_BUILD}&vs={FIGHT_BASELINE}")
    return plain, cold, median_us(driver, "fights", 200)


def changed_frame_us(driver):
    return statistics.median(driver.execute_async_script(CHANGED_FRAME_SCRIPT, FRAME_PRESSES)
                             for _ in range(ROUNDS))


def fight_frame_us(driver, page):
    """A press with the duel, the chart's fight figures and the comparison:
    the fight build opened with its baseline pinned, then the presses, as
    the other frames are pressed, and each after a box changed; and the
    press with a comparison after a box changed, beside it."""
    open_page(driver, page, f"{FIGHT_BUILD}&vs={FIGHT_BASELINE}")
    driver.find_element("id", "Button1").click()
    same = frame_us(driver)
    changed = changed_frame_us(driver)
    open_page(driver, page, COMPARED_BUILD)
    driver.find_element("id", "Button1").click()
    return same, changed, changed_frame_us(driver)


def interactive_us(driver, page):
    times = []
    for _ in range(ROUNDS):
        open_page(driver, page)
        times.append(driver.execute_script(
            "return performance.getEntriesByName('dotacalc-ready')[0].startTime") * 1000)
    return statistics.median(times)


def native_report_us(bench):
    # The benchmark prints its own summary on standard output; its JSON goes
    # to a file of its own.
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(
            [bench, "--benchmark_filter=RunCalculation/defaults$", f"--benchmark_out={out.name}",
             "--benchmark_out_format=json", "--benchmark_repetitions=5",
             "--benchmark_report_aggregates_only=true"],
            capture_output=True, check=True)
        output = pathlib.Path(out.name).read_text()
    for run in json.loads(output)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            return run["cpu_time"] / 1000 if run["time_unit"] == "ns" else run["cpu_time"]
    return None


def verdict(what, micros):
    goal = GOALS.get(what)
    if goal is None:
        return ""
    return "met" if micros < goal else f"NOT met (goal {goal:g} µs)"


def main():
    page = sys.argv[1]
    bench = sys.argv[2] if len(sys.argv) > 2 else None
    with chromium() as driver:
        set_viewport(driver, 1280, 800)
        figures = {"interactive": interactive_us(driver, page)}
        figures["report"] = median_us(driver, "report", 2000)
        figures["levels"] = median_us(driver, "levels", 200)
        figures["press"] = median_us(driver, "press", 50)
        figures["frame"] = frame_us(driver)
        figures["hero_key"] = key_press_us(driver, "HeroSearch", HERO_KEYS)
        figures["item_key"] = key_press_us(driver, "ItemSlot1", ITEM_KEYS)
        heroes, items = driver.execute_script(
            "const {core} = window.dotacalcPage;"
            "return [core.heroEntries().length, core.itemEntries().length];")
        figures["compared_frame"] = compared_frame_us(driver, page)
        figures["fights"], figures["fights_cold"], figures["fights_baseline"] = \
            fight_figures_us(driver, page)
        figures["fight_frame"], figures["changed_fight_frame"], \
            figures["changed_compared_frame"] = fight_frame_us(driver, page)
        open_page(driver, page, SKILL_STEP_BUILD)
        figures["skill_step"] = statistics.median(
            driver.execute_async_script(SKILL_STEP_SCRIPT, SKILL_STEPS, False)
            for _ in range(ROUNDS))
        figures["skill_step_address"] = statistics.median(
            driver.execute_async_script(SKILL_STEP_SCRIPT, SKILL_STEPS, True)
            for _ in range(ROUNDS))
        open_page(driver, page)
        driver.set_script_timeout(300)
        figures["tenth_press"], figures["last_press"] = driver.execute_async_script(
            PANE_SCRIPT, PANE_PRESSES)
        open_page(driver, page)
        figures["hostile_link"] = statistics.median(
            driver.execute_script(HOSTILE_LINK_SCRIPT, HOSTILE_LINK_PARTS) for _ in range(3))
    native = native_report_us(bench) if bench else None
    print("| in headless Chromium | page | native | goal |")
    print("|---|---|---|---|")
    rows = [
        ("one report (calculate)", "report", native),
        ("25 levels (levelRows)", "levels", native * 25 if native else None),
        ("a press of 开始计算, pane and chart", "press", None),
        ("the press as a frame: drawn and laid out", "frame", None),
        ("the press as a frame with a comparison and an explanation", "compared_frame", None),
        ("25 levels' fight figures against the plain target (levelFights)", "fights", None),
        ("the same for boxes not yet calculated (their 25 reports too)", "fights_cold", None),
        ("25 levels' fight figures against a baseline, and the baseline's", "fights_baseline",
         None),
        ("the press as a frame with the duel, the chart's and the comparison's figures",
         "fight_frame", None),
        ("the same press after a box changed (table, chart and comparison rewritten)",
         "changed_fight_frame", None),
        ("the press with a comparison (no fight build) after a box changed",
         "changed_compared_frame", None),
        ("a skill stepper's step as a frame, chart and table redrawn", "skill_step", None),
        ("the same step with the address it writes after its frame", "skill_step_address", None),
        (f"a key press in the hero picker (search of all {heroes} heroes, list)", "hero_key",
         None),
        (f"a key press in an item slot (search of all {items} items, list)", "item_key", None),
        ("interactive after opening from disk", "interactive", None),
        (f"a link of {HOSTILE_LINK_PARTS:,} unknown parts (2 MB) applied, its notice shown",
         "hostile_link", None),
        ("the 10th press into a pane that keeps every line", "tenth_press", None),
        (f"the {PANE_PRESSES:,}th press into the same pane", "last_press", None),
    ]
    for label, what, native_us in rows:
        native_text = f"{native_us:.2f} µs" if native_us else "-"
        print(f"| {label} | {figures[what]:.1f} µs | {native_text} | {verdict(what, figures[what])} |")
    ratio = figures["last_press"] / figures["tenth_press"]
    print(f"the {PANE_PRESSES:,}th press takes {ratio:.2f} times the 10th (goal at most 2:"
          f" {'met' if ratio <= 2 else 'NOT met'})")
    if native:
        print("native: dotacalc-bench RunCalculation/defaults, median CPU time;"
              " its 25 levels are 25 times that")
    size = os.path.getsize(page)
    size_verdict = "met" if size < PAGE_SIZE_GOAL else "NOT met"
    print(f"the one file: {size} bytes (goal under {PAGE_SIZE_GOAL} bytes: {size_verdict})")


if __name__ == "__main__":
    main()
