#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of dotacalc-cli's fight figures: a table of builds whose
figures are worked out here independently, in exact rationals rounded to
the 64-bit significand after each operation in the order the figures are
defined, from the report values the tool explains and the game data's
tables; the duel both ways and its symmetry; --fight leaves the report
above it byte for byte; the usage errors of --target.

Usage: cli_fight_test.py PATH_TO_DOTACALC_CLI [unittest arguments...]
"""

import csv
import io
import os
import re
from fractions import Fraction

from cli_harness import CliTestCase, main, run_cli, run_cli_bytes

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")

# ---------------------------------------------------------------- extended


def ext(q):
    """The exact rational `q` rounded to the nearest extended real (64-bit
    significand), ties to even; normal numbers only, which the cases keep to."""
    q = Fraction(q)
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    if Fraction(2) ** (e + 1) <= a:
        e += 1
    scale = Fraction(2) ** (63 - e)
    m = a * scale
    n = m.numerator // m.denominator
    rest = m - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return sign * n / scale


def add(a, b):
    return ext(a + b)


def sub(a, b):
    return ext(a - b)


def mul(a, b):
    return ext(a * b)


def div(a, b):
    if b == 0:
        raise ZeroDivisionError
    return ext(Fraction(a) / b)


def fixed2(x):
    """Two decimals, half away from zero after a first rounding to 18
    significant digits, as the report writes them."""
    x = Fraction(x)
    if x == 0:
        return "0.00"
    digits = len(str(abs(x.numerator) // abs(x.denominator))) if abs(x) >= 1 else 0
    if abs(x) < 1:
        exponent = 0
        while abs(x) * Fraction(10) ** (exponent + 1) < 10:
            exponent += 1
        places = 18 - 1 + exponent
    else:
        places = 18 - digits
    step = Fraction(1, 10 ** places) if places >= 0 else Fraction(10 ** -places)
    first = half_even(x / step) * step
    hundredths = abs(first) * 100
    whole = hundredths.numerator // hundredths.denominator
    if hundredths - whole >= Fraction(1, 2):
        whole += 1
    if whole == 0:
        return "0.00"
    text = "%d.%02d" % (whole // 100, whole % 100)
    return ("-" if first < 0 else "") + text


def half_even(q):
    n = q.numerator // q.denominator
    rest = q - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return n


# ---------------------------------------------------------------- game data


def read_table(name):
    with open(os.path.join(DATA, name), encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file, delimiter="\t", quoting=csv.QUOTE_NONE))


HEROES = {row["key"]: row for row in read_table("heroes.tsv")}
FIGHT_ROWS = read_table("items-fight.tsv")
SKILL_ROWS = read_table("skills.tsv")
ITEM_COSTS = {row["key"]: int(row["cost"]) for row in read_table("items.tsv")}
SKILL_COLUMNS = ("crit_chance", "crit_multiplier", "evasion_pct", "damage_block", "lifesteal_pct")


def skill_picks(skills):
    """key -> (level, on) of skill texts "full_key:level" and "full_key:on"."""
    picks = {}
    for text in skills:
        key, value = text.rsplit(":", 1)
        level, on = picks.get(key, (0, False))
        picks[key] = (level, True) if value == "on" else (int(value), on)
    return picks


def add_skill_effects(effects, skills):
    """The fight columns of the skills in force, read from the skill table:
    a crit an ability (chance 100 where only a multiplier is written), the
    evasion group's evasion apart from the others, a block at every attack
    against both kinds, lifesteal added."""
    crits = {}
    for key, (level, on) in skill_picks(skills).items():
        for row in SKILL_ROWS:
            if row["key"] != key or row["box"] not in SKILL_COLUMNS or row["fed"] != "yes":
                continue
            if level == 0 or (row["kind"] in ("active", "condition") and not on):
                continue
            value = int(row["values"].split()[level - 1])
            if row["box"].startswith("crit_"):
                crits.setdefault(key, {})[row["box"]] = value
            elif row["box"] == "evasion_pct":
                apart = row["stack_group"] == "evasion"
                effects["alone_evasions" if apart else "evasions"].append(value)
            elif row["box"] == "damage_block":
                for kind in (True, False):
                    effects["blocks"][kind].append((100, value))
            else:
                effects["lifesteal"] += value
    for crit in crits.values():
        if "crit_multiplier" in crit:
            effects["crits"].append((crit.get("crit_chance", 100), crit["crit_multiplier"]))


def effects_of(hero, items, skills=()):
    """What a hero, its items (keys, slot order) and its skills bring to a
    fight, read from the tables: every copy's crits, evasions, blocks and
    procs, the first lifesteal orb and one aura, True Strike, the attack
    kind and the hero's own base regeneration, then the skills'."""
    melee = HEROES[hero]["attack"] == "melee" if hero else True
    regen = HEROES[hero]["hp_regen"] if hero else "0.25"
    effects = {"melee": melee, "crits": [], "evasions": [], "alone_evasions": [],
               "true_strike": False, "blocks": {True: [], False: []}, "procs": [],
               "lifesteal": 0, "base_regen": None if regen == "0.25" else Fraction(regen)}
    orb = aura = False
    for item in items:
        for row in FIGHT_ROWS:
            if row["key"] != item:
                continue
            if row["damage_block"]:
                block = (int(row["damage_block_chance"]), int(row["damage_block"]))
                for kind in (True, False):
                    if row["kind"] == "both" or (row["kind"] == "melee") == kind:
                        effects["blocks"][kind].append(block)
            if row["kind"] != "both" and (row["kind"] == "melee") != melee:
                continue
            if row["crit_chance"]:
                effects["crits"].append((int(row["crit_chance"]), int(row["crit_multiplier"])))
            if row["evasion_pct"]:
                effects["evasions"].append(int(row["evasion_pct"]))
            if row["proc_chance"]:
                effects["procs"].append((int(row["proc_chance"]), int(row["proc_damage"])))
            if row["true_strike"] == "yes":
                effects["true_strike"] = True
            if row["lifesteal_pct"] and int(row["lifesteal_pct"]):
                if row["lifesteal_orb"] == "yes" and not orb:
                    effects["lifesteal"] += int(row["lifesteal_pct"])
                    orb = True
                elif row["lifesteal_orb"] == "no" and not aura:
                    effects["lifesteal"] += int(row["lifesteal_pct"])
                    aura = True
    add_skill_effects(effects, skills)
    return effects


# ---------------------------------------------------------------- the tool's numbers

VALUE_HEADING = re.compile(r"^(\S+)\((\w+)\) (=|未)")
TEXT_STEP = re.compile(r'^  \d+\. 写成[^:]*: \S+ = (\S+?)(\(double\))? → "(.*)"$')


def explained_values(out):
    """key -> (exact number, text) of every value and figure an explanation
    shows, from each one's text step: its number to 21 digits read back as
    the extended it is. A key explained twice keeps the first."""
    values, key = {}, None
    for line in out.split("\n"):
        heading = VALUE_HEADING.match(line)
        if heading:
            key = heading.group(2)
            continue
        step = TEXT_STEP.match(line)
        if step and key is not None and key not in values:
            values[key] = (ext(Fraction(step.group(1))), step.group(3))
    return values


def report_numbers(args):
    """The report values of the build of `args`, explained by the tool."""
    code, out, _ = run_cli(args + ["--explain"])
    assert code == 0, out
    return explained_values(out)


def link_args(link):
    """The tool's options of a fragment "hero=x&item=y&level=n"."""
    args = []
    for part in link.split("&"):
        name, value = part.split("=")
        args.append("--%s=%s" % (name, value))
    return args


def link_build(link):
    """(hero, items, skills) of a fragment."""
    hero, items, skills = None, [], []
    for part in link.split("&"):
        name, value = part.split("=")
        if name == "hero":
            hero = value
        elif name == "item":
            items.append(value)
        elif name == "skill":
            skills.append(value)
    return hero, items, skills


# ---------------------------------------------------------------- the figures


def chained(terms, rest):
    """a1·b1 + (1 − c1)·a2·b2 + … (+ (1 − c1)(1 − c2)… with `rest`), each
    product left to right; terms are (a, b, c)."""
    if not terms:
        return Fraction(1) if rest else Fraction(0)
    total = before = None
    for i, (a, b, c) in enumerate(terms):
        product = mul(a, b) if i == 0 else mul(mul(before, a), b)
        total = product if i == 0 else add(total, product)
        miss = sub(1, c)
        before = miss if i == 0 else mul(before, miss)
    return add(total, before) if rest else total


def figures(mine, effects, target, target_effects):
    """The figures of `mine` against `target` (None: the plain target), in
    their order; an entry is a Fraction, an int, "∞" or "fault"."""
    num = lambda values, key: values[key][0]
    out = {}
    out["attacks_per_second"] = div(1, num(mine, "attack_interval"))
    average = add(num(mine, "damage_min"), num(mine, "damage_max"))
    average = add(div(average, 2), num(mine, "damage_bonus"))
    out["average_hit"] = average
    try:
        reduction = sub(1, div(num(mine, "armor_reduction_pct"), 100))
        out["physical_ehp"] = div(num(mine, "hp"), reduction)
    except ZeroDivisionError:
        out["physical_ehp"] = "fault"
    out["magical_ehp"] = div(num(mine, "hp"), sub(1, div(num(mine, "magic_resist_pct"), 100)))
    crits = sorted(effects["crits"], key=lambda crit: -crit[1])
    crit_terms = []
    for chance, multiplier in crits:
        p, m = div(chance, 100), div(multiplier, 100)
        crit_terms.append((p, m, p))
    out["crit_factor"] = chained(crit_terms, True)
    evasion = Fraction(0)
    block = Fraction(0)
    armor = Fraction(0)
    resist = Fraction(25)
    if target is not None:
        armor = num(target, "armor_reduction_pct")
        resist = num(target, "magic_resist_pct")
        if not effects["true_strike"]:
            stacked = None
            for pct in target_effects["evasions"]:
                miss = sub(1, div(pct, 100))
                stacked = miss if stacked is None else mul(stacked, miss)
            if stacked is not None:
                evasion = stacked = sub(1, stacked)
            if target_effects["alone_evasions"]:
                own = div(max(target_effects["alone_evasions"]), 100)
                evasion = own if stacked is None else max(stacked, own)
        blocks = sorted(target_effects["blocks"][effects["melee"]], key=lambda b: -b[1])
        if blocks:
            block_terms = []
            for chance, amount in blocks:
                q = div(chance, 100)
                block_terms.append((Fraction(amount), q, q))
            block = chained(block_terms, False)
    hit = sub(mul(average, out["crit_factor"]), block)
    hit = max(hit, Fraction(0))
    hit = mul(hit, sub(1, div(armor, 100)))
    hit = mul(hit, sub(1, evasion))
    out["hit_on_target"] = hit
    proc = Fraction(0)
    if effects["procs"]:
        through = sub(1, div(resist, 100))
        for i, (chance, damage) in enumerate(effects["procs"]):
            term = mul(mul(div(chance, 100), damage), through)
            proc = term if i == 0 else add(proc, term)
    out["proc_damage"] = proc
    per_hit = add(hit, proc)
    out["damage_per_second"] = mul(per_hit, out["attacks_per_second"])
    out["lifesteal_per_second"] = mul(mul(div(effects["lifesteal"], 100), hit),
                                      out["attacks_per_second"])
    if target is None:
        return out
    hp = num(target, "hp")
    if per_hit == 0:
        out["hits_to_kill"] = "∞"
    else:
        hits = div(hp, per_hit)
        whole = hits.numerator // hits.denominator
        out["hits_to_kill"] = whole + (1 if whole < hits else 0)
    regen = num(target, "hp_regen")
    if target_effects["base_regen"] is not None:
        regen = add(sub(regen, Fraction(1, 4)), target_effects["base_regen"])
    over = sub(out["damage_per_second"], regen)
    out["time_to_kill"] = div(hp, over) if over > 0 else "∞"
    return out


def figure_lines(out):
    """label -> text of the fight block's figure lines."""
    block = out.split("战斗:\n", 1)[1]
    return dict(line.split(":", 1) for line in block.split("\n") if ":" in line)


LABELS = {
    "attacks_per_second": "每秒攻击次数", "average_hit": "平均每击伤害",
    "physical_ehp": "物理有效生命", "magical_ehp": "魔法有效生命", "crit_factor": "暴击系数",
    "hit_on_target": "每击对目标伤害", "proc_damage": "每击附加魔法伤害",
    "damage_per_second": "每秒伤害", "lifesteal_per_second": "每秒吸血",
    "hits_to_kill": "击杀所需攻击次数", "time_to_kill": "击杀所需时间",
}

# Builds as share-link fragments, and their targets ("" for the plain target).
PA_BUTTERFLY = "hero=phantom_assassin&item=butterfly&level=16"
COUP_3 = "skill=phantom_assassin_coup_de_grace:3"
BLUR_4 = "skill=phantom_assassin_blur:4"
CASES = [
    ("pudge against a butterfly", "hero=pudge&level=16", PA_BUTTERFLY),
    ("pudge with vanguard against a butterfly", "hero=pudge&item=vanguard&level=16",
     PA_BUTTERFLY),
    ("a butterfly against pudge with vanguard", PA_BUTTERFLY,
     "hero=pudge&item=vanguard&level=16"),
    ("daedalus and crystalys", "hero=phantom_assassin&item=greater_crit&item=lesser_crit&level=20",
     ""),
    ("daedalus and crystalys against axe",
     "hero=phantom_assassin&item=lesser_crit&item=greater_crit&level=20", "hero=axe&level=20"),
    ("monkey king bar against a butterfly", "hero=sniper&item=monkey_king_bar&level=16",
     PA_BUTTERFLY),
    ("two butterflies against a ranged vanguard", "hero=sniper&item=butterfly&item=butterfly&level=12",
     "hero=drow_ranger&item=vanguard&item=poor_mans_shield&level=12"),
    ("lifesteal orb and aura", "hero=sven&item=satanic&item=helm_of_the_dominator&item=vladmir&level=18",
     "hero=nyx_assassin&level=18"),
    ("procs against magic resistance", "hero=razor&item=maelstrom&item=javelin&level=9",
     "hero=pudge&item=hood_of_defiance&level=9"),
    # Skills: their crits chain with the items', Blur does not stack with
    # item evasion, Backtrack does, skill lifesteal adds to the orb, a skill
    # block joins the items' blocks, a multiplier without a chance is 100%.
    ("coup de grace against axe", "hero=phantom_assassin&level=16&" + COUP_3, "hero=axe&level=16"),
    ("coup de grace and daedalus",
     "hero=phantom_assassin&item=greater_crit&item=lesser_crit&level=16&" + COUP_3, ""),
    ("coup de grace at level 1 under daedalus's multiplier",
     "hero=phantom_assassin&item=greater_crit&level=6&skill=phantom_assassin_coup_de_grace:1",
     "hero=axe&level=6"),
    ("blur above a butterfly", "hero=axe&level=16", PA_BUTTERFLY + "&" + BLUR_4),
    ("butterfly and halberd above blur", "hero=axe&level=16",
     PA_BUTTERFLY + "&item=heavens_halberd&" + BLUR_4),
    ("blur alone against a ranged hero", "hero=sniper&level=16",
     "hero=phantom_assassin&level=16&" + BLUR_4),
    ("monkey king bar against blur and butterfly", "hero=sniper&item=monkey_king_bar&level=16",
     PA_BUTTERFLY + "&" + BLUR_4),
    ("drunken brawler's crit and evasion both ways",
     "hero=brewmaster&level=16&skill=brewmaster_drunken_brawler:4",
     "hero=brewmaster&item=butterfly&level=16&skill=brewmaster_drunken_brawler:4"),
    ("backtrack stacks with butterfly", "hero=axe&level=16",
     "hero=faceless_void&item=butterfly&level=16&skill=faceless_void_backtrack:4"),
    ("vampiric aura with a lifesteal orb and mortal strike",
     "hero=skeleton_king&item=satanic&item=vladmir&level=16"
     "&skill=skeleton_king_vampiric_aura:4&skill=skeleton_king_mortal_strike:4", "hero=axe&level=16"),
    ("insatiable hunger on with helm of the dominator",
     "hero=broodmother&item=helm_of_the_dominator&level=16"
     "&skill=broodmother_insatiable_hunger:3&skill=broodmother_insatiable_hunger:on",
     "hero=pudge&level=16"),
    ("kraken shell with vanguard against melee and ranged", "hero=axe&level=16",
     "hero=tidehunter&item=vanguard&level=16&skill=tidehunter_kraken_shell:4"),
    ("kraken shell against a ranged hero", "hero=sniper&level=16",
     "hero=tidehunter&item=vanguard&level=16&skill=tidehunter_kraken_shell:4"),
    ("jinada on: a crit without a chance", "hero=bounty_hunter&item=greater_crit&level=16"
     "&skill=bounty_hunter_jinada:4&skill=bounty_hunter_jinada:on", "hero=axe&level=16"),
    ("shapeshift off brings no crit", "hero=lycan&level=16&skill=lycan_shapeshift:3",
     "hero=axe&level=16"),
    ("chaos strike against a target with skills", "hero=chaos_knight&level=16"
     "&skill=chaos_knight_chaos_strike:4", "hero=phantom_assassin&item=butterfly&level=16&"
     + BLUR_4 + "&" + COUP_3),
]


class FightFigures(CliTestCase):
    def assertFiguresMatch(self, args, target_link, mine, expected):
        code, out, _ = run_cli(args + ["--fight", "--explain"] +
                               (["--target=" + target_link] if target_link else []))
        self.assertEqual(code, 0, out)
        shown = figure_lines(out)
        explained = explained_values(out.split("战斗:\n", 1)[1])
        for key, value in expected.items():
            label = LABELS[key]
            with self.subTest(key):
                if value in ("∞", "fault"):
                    self.assertTrue(shown[label] == "∞" if value == "∞" else
                                    shown[label].startswith("出错"), shown[label])
                    continue
                self.assertEqual(explained[key][0], Fraction(value))
                text = str(value) if isinstance(value, int) else fixed2(value)
                self.assertEqual(shown[label], text)

    def test_table_of_builds(self):
        for name, link, target_link in CASES:
            with self.subTest(name):
                args = link_args(link)
                mine = report_numbers(args)
                effects = effects_of(*link_build(link))
                target = report_numbers(link_args(target_link)) if target_link else None
                target_effects = effects_of(*link_build(target_link)) if target_link else None
                expected = figures(mine, effects, target, target_effects)
                self.assertFiguresMatch(args, target_link, mine, expected)

    def test_armour_and_regeneration_at_the_edges(self):
        # (name, build, target, what the case is about): negative armour
        # gives less than Hp, armour at the reduction's pole faults, a
        # regeneration beyond the damage never ends.
        for name, link, target_link, check in (
                ("negative armour", "hero=axe&level=5&initial-defense=-7", "",
                 lambda mine, expected: self.assertLess(expected["physical_ehp"], mine["hp"][0])),
                ("armour at the pole", "hero=axe&level=5&bonus-armor=1e30", "hero=axe&level=5",
                 lambda mine, expected: self.assertEqual(expected["physical_ehp"], "fault")),
                ("regeneration outpacing damage", "hero=axe&level=5",
                 "hero=axe&level=5&bonus-hp-regen=100000",
                 lambda mine, expected: self.assertEqual(expected["time_to_kill"], "∞"))):
            with self.subTest(name):
                args = link_args(link)
                mine = report_numbers(args)
                target = report_numbers(link_args(target_link)) if target_link else None
                target_effects = effects_of(*link_build(target_link)) if target_link else None
                expected = figures(mine, effects_of(*link_build(link)), target, target_effects)
                check(mine, expected)
                self.assertFiguresMatch(args, target_link, mine, expected)


class FightReport(CliTestCase):
    def test_the_report_above_is_unchanged(self):
        for args in (["--hero=pudge", "--item=vanguard", "--level=16"],
                     ["--levels=1-3"], ["--bonus-attack-speed-pct=-117"], ["--explain"]):
            with self.subTest(args=args):
                _, plain, _ = run_cli(args)
                code, fight, _ = run_cli(args + ["--fight"])
                report_part = fight.split("战斗:\n", 1)[0]
                self.assertTrue(plain.startswith(report_part))
                self.assertEqual(fight.replace(report_part, "", 1).startswith("战斗:\n"), True)

    def test_a_comparison_below_the_skills_level_keeps_them(self):
        # A baseline whose skills need level 16, compared at level 5: each
        # side fights as the level-5 hero with the boxes and skills of its
        # own level, as the comparison's values take its boxes.
        baseline = "hero=phantom_assassin&level=16&" + COUP_3
        code, out, err = run_cli(["--hero=pudge", "--level=5", "--fight",
                                  "--compare-with=" + baseline])
        self.assertEqual((code, err), (0, ""))
        duel = out.split("对决: 帕吉 5级 对 幻影刺客 5级\n", 1)[1]
        mine_block, other_block = duel.split("战斗:\n")[1:3]
        _, plain, _ = run_cli(["--hero=pudge", "--level=5", "--fight",
                               "--target=hero=phantom_assassin&level=5"])
        self.assertEqual(mine_block, plain.split("战斗:\n", 1)[1].split("对决:\n")[0])
        _, own_level, _ = run_cli(link_args(baseline) + ["--fight"])
        self.assertEqual(figure_lines("战斗:\n" + other_block)[LABELS["crit_factor"]],
                         figure_lines(own_level)[LABELS["crit_factor"]])
        self.assertNotEqual(figure_lines(own_level)[LABELS["crit_factor"]], "1.00")

    def test_plain_target_said(self):
        code, out, _ = run_cli(["--hero=pudge", "--level=16", "--fight"])
        self.assertEqual(code, 0)
        self.assertIn("目标:普通目标(0护甲, 0闪避, 无格挡, 25%魔法抗性, 无回血, 无Hp)\n", out)
        self.assertNotIn("击杀所需时间", out)

    def test_duel_is_symmetric(self):
        a, b = "hero=pudge&item=vanguard&level=16", PA_BUTTERFLY
        _, ab, _ = run_cli(link_args(a) + ["--fight", "--target=" + b])
        _, ba, _ = run_cli(link_args(b) + ["--fight", "--target=" + a])
        duel = lambda out: dict(line.split(":", 1) for line in out.split("对决:\n")[1].split("\n")
                                if ":" in line)
        first, second = duel(ab), duel(ba)
        self.assertEqual(first["本方击杀对方所需时间"], second["对方击杀本方所需时间"])
        self.assertEqual(first["对方击杀本方所需时间"], second["本方击杀对方所需时间"])
        swapped = {"本方": "对方", "对方": "本方"}
        who, _, by = first["先倒下"].partition(", ")
        other_who, _, other_by = second["先倒下"].partition(", ")
        self.assertEqual(swapped.get(who, who), other_who)
        self.assertEqual(by, other_by)

    def test_skill_rules_are_said(self):
        # A figure that takes a skill's crit, evasion, block or lifesteal
        # says the rule it reads for it after its own; without skills only
        # its own.
        def rules(out, key):
            section, inside = [], False
            for line in out.split("\n"):
                heading = VALUE_HEADING.match(line)
                if heading:
                    inside = heading.group(2) == key
                elif inside and line.startswith("  说明: "):
                    section.append(line)
            return section

        for name, link, target_link, key, skill_rule in (
                ("a skill's crit", "hero=phantom_assassin&level=16&" + COUP_3, "", "crit_factor",
                 "Jinada"),
                ("no skill's crit", "hero=phantom_assassin&item=greater_crit&level=16", "",
                 "crit_factor", None),
                ("a skill's evasion", "hero=axe&level=16", PA_BUTTERFLY + "&" + BLUR_4,
                 "hit_on_target", "Blur"),
                ("a skill's block", "hero=axe&level=16",
                 "hero=tidehunter&level=16&skill=tidehunter_kraken_shell:4", "hit_on_target",
                 "Kraken Shell"),
                ("a skill's lifesteal", "hero=skeleton_king&level=16&"
                 "skill=skeleton_king_vampiric_aura:4", "", "lifesteal_per_second",
                 "Vampiric Aura")):
            with self.subTest(name):
                args = link_args(link) + ["--fight", "--explain"]
                code, out, _ = run_cli(args + (["--target=" + target_link] if target_link else []))
                self.assertEqual(code, 0, out)
                said = rules(out.split("战斗:\n", 1)[1].split("对方对本方:\n")[0], key)
                self.assertEqual(len(said), 2 if skill_rule else 1, said)
                if skill_rule:
                    self.assertIn(skill_rule, said[1])
                    self.assertTrue(said[1].endswith("此为本计算器的读法"), said[1])

    def test_bashes_are_named_once(self):
        for name, link, named in (
                ("a hero's bash with an item's", "hero=faceless_void&item=basher&level=16"
                 "&skill=faceless_void_time_lock:4", "重击"),
                ("a hero's bash alone", "hero=slardar&level=16&skill=slardar_bash:4", "重击"),
                ("berserker's rage on", "hero=troll_warlord&level=16&skill=troll_warlord_berserkers_rage:4"
                 "&skill=troll_warlord_berserkers_rage:on", "重击"),
                ("berserker's rage off", "hero=troll_warlord&level=16"
                 "&skill=troll_warlord_berserkers_rage:4", None),
                ("headshot is apart from the bash", "hero=sniper&item=basher&level=16"
                 "&skill=sniper_headshot:4", "重击, 不与重击同组的击晕")):
            with self.subTest(name):
                code, out, _ = run_cli(link_args(link) + ["--fight"])
                self.assertEqual(code, 0, out)
                lines = [line for line in out.split("\n") if line.startswith("未计入:")]
                self.assertEqual(lines, ["未计入:" + named] if named else [])

    def test_the_build_cost_is_the_last_figure(self):
        # The items' costs summed from the item table, after every figure
        # line and before what is not counted and the duel.
        for link, target_link in (("hero=pudge&item=vanguard&item=basher&level=16", PA_BUTTERFLY),
                                  ("hero=pudge&level=16", ""),
                                  ("hero=sniper&item=power_treads&item=power_treads&level=16", "")):
            with self.subTest(link):
                _, items, _ = link_build(link)
                cost = sum(ITEM_COSTS[item] for item in items)
                code, out, _ = run_cli(link_args(link) + ["--fight"] +
                                       (["--target=" + target_link] if target_link else []))
                self.assertEqual(code, 0, out)
                block = out.split("战斗:\n", 1)[1].split("对决:\n")[0].split("\n")
                figure_labels = [i for i, line in enumerate(block)
                                 if line.split(":", 1)[0] in LABELS.values()]
                at = block.index("物品总价:%d" % cost)
                self.assertEqual(at, max(figure_labels) + 1)

    def test_duel_margin_worked_out(self):
        a, b = "hero=pudge&item=vanguard&level=16", PA_BUTTERFLY
        mine, other = report_numbers(link_args(a)), report_numbers(link_args(b))
        mine_on_other = figures(mine, effects_of(*link_build(a)), other, effects_of(*link_build(b)))
        other_on_mine = figures(other, effects_of(*link_build(b)), mine, effects_of(*link_build(a)))
        t1, t2 = mine_on_other["time_to_kill"], other_on_mine["time_to_kill"]
        _, out, _ = run_cli(link_args(a) + ["--fight", "--target=" + b])
        who = "对方" if t1 < t2 else "本方"
        self.assertIn("先倒下:%s, 早%s秒\n" % (who, fixed2(sub(max(t1, t2), min(t1, t2)))), out)


class FightFields(CliTestCase):
    def test_fields_hold_the_blocks_texts(self):
        # Each level's figures in CSV and JSON are the texts of its block.
        import json
        args = ["--hero=pudge", "--item=vanguard", "--levels=15-16", "--fight",
                "--target=" + PA_BUTTERFLY]
        _, csv_text, _ = run_cli(args + ["--format=csv"])
        _, json_text, _ = run_cli(args + ["--format=json"])
        records = list(csv.DictReader(csv_text.splitlines()))
        objects = json.loads(json_text)
        lines = [line for line in json_text.split("\n") if line.startswith("  {")]
        for level, record, obj, line in zip((15, 16), records, objects, lines):
            _, report, _ = run_cli(["--hero=pudge", "--item=vanguard", "--level=%d" % level,
                                    "--fight", "--target=" + PA_BUTTERFLY])
            shown = figure_lines(report)
            for key, label in LABELS.items():
                with self.subTest(level=level, key=key):
                    self.assertEqual(record[key], shown[label])
                    self.assertIn('"%s": %s' % (key, shown[label]), line)
                    self.assertEqual(Fraction(str(obj["fight"][key])), Fraction(shown[label]))
            self.assertEqual(record["fight_target"], PA_BUTTERFLY)
            cost = ITEM_COSTS["vanguard"]
            self.assertEqual(record["build_cost"], str(cost))
            self.assertEqual(list(record)[-1], "build_cost")
            self.assertEqual(obj["fight"]["build_cost"], cost)
            self.assertEqual(list(obj["fight"])[-1], "build_cost")
        _, table, _ = run_cli(args + ["--format=table"])
        self.assertTrue(table.split("\n")[0].endswith("物品总价"), table)
        self.assertTrue(table.split("\n")[1].endswith(" %d" % ITEM_COSTS["vanguard"]), table)

    def test_any_target_link_reads_back(self):
        # The link is echoed as given: CSV quotes it with its quotes doubled
        # and JSON escapes it, line breaks and control characters included.
        import json
        for link in ('x"y,z#hero=axe', "x\ty\nz#hero=axe", 'a\\"\x7f#hero=axe'):
            args = ["--hero=pudge", "--fight", "--target=" + link]
            with self.subTest(link=link):
                code, csv_text, _ = run_cli(args + ["--format=csv"])
                self.assertEqual(code, 0)
                records = list(csv.DictReader(io.StringIO(csv_text, newline="")))
                self.assertEqual([r["fight_target"] for r in records], [link])
                _, json_text, _ = run_cli(args + ["--format=json"])
                self.assertEqual(len(json_text.split("\n")), 4)  # "[", the object, "]", ""
                self.assertEqual(json.loads(json_text)[0]["fight"]["target"], link)

        code, json_text, _ = run_cli_bytes(["--hero=pudge", "--fight",
                                            b"--target=\xff#hero=axe", "--format=json"])
        self.assertEqual(code, 0)
        self.assertEqual(json.loads(json_text.decode("utf-8"))[0]["fight"]["target"],
                         "\ufffd#hero=axe")

    def test_the_records_keep_their_own_fields_first(self):
        for fmt in ("table", "csv", "json"):
            with self.subTest(fmt):
                _, plain, _ = run_cli(["--levels=1-3", "--format=" + fmt])
                _, fight, _ = run_cli(["--levels=1-3", "--format=" + fmt, "--fight"])
                self.assertNotEqual(plain, fight)
                first = fight.split("\n")[1]
                self.assertTrue(first.startswith(plain.split("\n")[1].rstrip("},\r")), first)


class FightUsage(CliTestCase):
    def test_usage_errors(self):
        self.assertUsageErrors([
            ("explained fields", ["--fight", "--explain", "--format=json"], "--fight"),
            ("duel in csv", ["--fight", "--compare-with=hero=axe", "--format=csv"], "--fight"),
            ("target without fight", ["--target=hero=axe"], "--target"),
            ("target with compare", ["--fight", "--target=hero=axe", "--compare-with=hero=axe"],
             "--target"),
            ("bad target", ["--fight", "--target=hero=nobody"], "--target"),
        ])


if __name__ == "__main__":
    main(__doc__)
