#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Writes the project's game data tables, data/heroes.tsv, data/items.tsv,
# data/skills.tsv, data/items-fight.tsv and data/versions.tsv, from the game's
# own files in ../shared/data and the pinyin of every Chinese name from a
# maintained pinyin table (the Debian package
# golang-github-mozillazg-go-pinyin-dev's pinyin_dict.go). Standard library
# only.
#
#   import_game_data.py [--data DIR] [--out DIR] [--hero-file FILE] [--item-file FILE]
#                       [--curated-items FILE] [--names FILE] [--hero-aliases FILE]
#                       [--item-aliases FILE] [--pinyin-table FILE]
#                       [--ability-file FILE] [--curated-skills FILE] [--fight-items FILE]
#                       [--hero-version LABEL] [--item-version LABEL] [--skill-version LABEL]
#
# DIR defaults: the shared data beside the project root, and the project's
# data/. Each FILE is read from --data unless it is a path of its own (the
# pinyin table's default is the package's installed file); the files and
# labels default to the patches the project ships (SOURCES), so a second
# patch's files and labels make a second data set with no change here.
"""Import the game's heroes and items into the project's own tables."""

import argparse
import csv
import decimal
import io
import os
import re
import sys
import unicodedata

HERO_PREFIX = 'npc_dota_hero_'
HERO_BASE = 'npc_dota_hero_base'
ITEM_PREFIX = 'item_'
# The source files and version labels of the data set the project ships:
# each an option of the command line, named by its key.
SOURCES = {
    'hero_file': 'npc_heroes-2013-07.txt',
    'item_file': 'items-2014-07.txt',
    'curated_items': 'items-curated.tsv',
    'names': 'names.tsv',
    'hero_aliases': 'hero-aliases.tsv',
    'item_aliases': 'item-aliases.tsv',
    'pinyin_table': '/usr/share/gocode/src/github.com/mozillazg/go-pinyin/pinyin_dict.go',
    'ability_file': 'npc_abilities-2013-07.txt',
    'curated_skills': 'skills-curated.tsv',
    'fight_items': 'items-fight.tsv',
    'hero_version': 'Dota 2 6.78 (July 2013)',
    'item_version': '6.81 (July 2014)',
    'skill_version': 'Dota 2 6.78 (July 2013)',
}
SOURCE_HELP = {
    'hero_file': 'the game\'s hero file',
    'item_file': 'the game\'s item file',
    'curated_items': 'the curated item table',
    'names': 'the English and Chinese names',
    'hero_aliases': 'the heroes\' other names',
    'item_aliases': 'the items\' classic Chinese names and other names',
    'pinyin_table': 'the pinyin of each Chinese character (Go source of a map from code point '
                    'to readings, the most common first)',
    'ability_file': 'the game\'s ability file',
    'curated_skills': 'the curated skill table',
    'fight_items': 'the items\' attack and defence effects',
    'hero_version': 'the heroes\' version label',
    'item_version': 'the items\' version label',
    'skill_version': 'the skills\' version label',
}
SOURCE_FILES = ('hero_file', 'item_file', 'curated_items', 'names', 'hero_aliases',
                'item_aliases', 'pinyin_table', 'ability_file', 'curated_skills',
                'fight_items')

# The primary attribute as the hero file names it, and as the tables write it.
PRIMARY_CODES = {
    'DOTA_ATTRIBUTE_STRENGTH': 'str',
    'DOTA_ATTRIBUTE_AGILITY': 'agi',
    'DOTA_ATTRIBUTE_INTELLECT': 'int',
}
# How a hero attacks, as the hero file names it and as the tables write it.
ATTACK_CODES = {
    'DOTA_UNIT_CAP_MELEE_ATTACK': 'melee',
    'DOTA_UNIT_CAP_RANGED_ATTACK': 'ranged',
}
PRIMARY_BASE_KEYS = {
    'str': 'AttributeBaseStrength',
    'agi': 'AttributeBaseAgility',
    'int': 'AttributeBaseIntelligence',
}
ATTRIBUTE_COLUMNS = {'str': 'str', 'agi': 'agi', 'int': 'int'}

# The hero boxes: the box, the hero file's key, and whether the box is real.
HERO_BOXES = [
    ('Edit1', 'AttributeBaseStrength', False),
    ('Edit2', 'AttributeBaseAgility', False),
    ('Edit3', 'AttributeBaseIntelligence', False),
    ('Edit4', 'AttributeStrengthGain', True),
    ('Edit5', 'AttributeAgilityGain', True),
    ('Edit6', 'AttributeIntelligenceGain', True),
    ('Edit7', 'StatusHealth', False),
    ('Edit8', 'AttackRate', True),
    ('Edit10', 'AttackDamageMin', False),
    ('Edit11', 'AttackDamageMax', False),
    ('Edit12', 'ArmorPhysical', True),
    ('Edit13', 'MovementSpeed', False),
]

# The curated table's bonus columns and the boxes they fill; True for a real box.
ITEM_BOXES = [
    ('magic_resist_pct', 'Edit9', False),
    ('str', 'Edit14', False),
    ('agi', 'Edit15', False),
    ('int', 'Edit16', False),
    ('hp', 'Edit17', False),
    ('mp', 'Edit18', False),
    ('base_damage_pct', 'Edit19', False),
    ('damage', 'Edit20', False),
    ('armor', 'Edit21', True),
    ('move_speed_pct', 'Edit22', False),
    ('move_speed', 'Edit23', False),
    ('attack_speed_pct', 'Edit24', False),
    ('hp_regen', 'Edit25', False),
    ('mp_regen_pct', 'Edit26', False),
    ('mp_regen', 'Edit27', True),
]
ITEM_BOX_OF_COLUMN = {column: box for column, box, _ in ITEM_BOXES}

# Each stacking group of the curated table: the bonus columns in the group
# and where the group's part of that column comes from. None takes the whole
# column (boots' move speed); otherwise the first of the item file's keys that
# the item has gives the part (an aura's value, apart from the item's own bonus).
STACKING_PARTS = {
    'boots_ms': [('move_speed', None)],
    'treads_as': [('attack_speed_pct', None)],
    'yasha_ms_pct': [('move_speed_pct', None)],
    'item_magic_resist': [('magic_resist_pct', None)],
    'euls_ms': [('move_speed', None)],
    'armor_aura_unique': [('armor', ('aura_bonus_armor', 'armor_aura'))],
    'basi_aquila_mana_aura': [('mp_regen', ('aura_mana_regen',))],
    'vladmir_aura': [('base_damage_pct', ('damage_aura',)), ('mp_regen', ('mana_regen_aura',))],
    'mekansm_aura': [('hp_regen', ('aura_health_regen',))],
    'pipe_aura': [('hp_regen', ('aura_health_regen',))],
    'headdress_aura': [('hp_regen', ('aura_health_regen',))],
    'assault_aura': [('armor', ('aura_positive_armor',)),
                     ('attack_speed_pct', ('aura_attack_speed',))],
    'drum_aura': [('move_speed_pct', ('bonus_aura_movement_speed_pct',)),
                  ('attack_speed_pct', ('bonus_aura_attack_speed_pct',))],
}

# What a hero's numbers in the file mean that the report keeps constant: the
# key, then the note in English and Chinese ({hero} is the hero's value,
# {base} the value every other hero has and the report counts).
HERO_CONSTANT_NOTES = [
    ('StatusHealthRegen',
     'base hit-point regeneration {hero} (the report counts {base})',
     '基础生命回复 {hero}（报告按 {base} 计算）'),
    ('StatusManaRegen',
     'base mana regeneration {hero} (the report counts {base})',
     '基础魔法回复 {hero}（报告按 {base} 计算）'),
    ('StatusMana',
     'base mana {hero} (the report counts {base})',
     '基础魔法值 {hero}（报告按 {base} 计算）'),
    ('MagicalResistance',
     'magic resistance {hero}% (the report counts {base}%)',
     '魔法抗性 {hero}%（报告按 {base}% 计算）'),
]
NOTE_PREFIX_EN = 'Not in the report: '
NOTE_PREFIX_ZH = '报告中未计入：'

# What an item does that no box holds, as a player reads it (its passive
# effects; actives are never counted). {key} is the value of that key of the
# item file at the item's level.
ITEM_NOTES = {
    'javelin': (
        'a {bonus_chance}% chance on attack to deal {bonus_chance_damage} extra damage.',
        '攻击时有 {bonus_chance}% 的几率造成 {bonus_chance_damage} 点额外伤害。'),
    'poor_mans_shield': (
        'damage block, {damage_block_melee} damage of an attack (ranged heroes '
        '{damage_block_ranged}) against {block_chance}% of attacks, {block_chance_hero}% of '
        'heroes\' attacks.',
        '伤害格挡，每次攻击格挡 {damage_block_melee} 点伤害（远程英雄 {damage_block_ranged} 点），'
        '几率 {block_chance}%，英雄的攻击 {block_chance_hero}%。'),
    'vladmir': (
        'its aura\'s {vampiric_aura}% lifesteal for melee attacks. Its {damage_aura}% damage aura '
        'is counted as a bonus to base damage.',
        '光环的 {vampiric_aura}% 吸血（近战攻击）。其 {damage_aura}% 攻击力光环按基础攻击力加成计入。'),
    'heart': (
        'regenerates {health_regen_rate}% of maximum hit points a second, stopped for a few '
        'seconds after damage from a hero or Roshan.',
        '每秒回复最大生命值的 {health_regen_rate}%，受到英雄或 Roshan 的伤害后停止数秒。'),
    'bloodstone': (
        'the mana regeneration of its charges (one more for each charge, won when enemy heroes '
        'die nearby).',
        '充能提供的魔法回复（每层充能加一点，附近敌方英雄死亡时获得充能）。'),
    'sphere': (
        'blocks one targeted spell every {block_cooldown} seconds.',
        '每 {block_cooldown} 秒抵挡一次指向性法术。'),
    'vanguard': (
        'damage block, {block_damage_melee} damage of an attack (ranged heroes '
        '{block_damage_ranged}) against {block_chance}% of attacks.',
        '伤害格挡，每次攻击格挡 {block_damage_melee} 点伤害（远程英雄 {block_damage_ranged} 点），'
        '几率 {block_chance}%。'),
    'monkey_king_bar': (
        'a {bash_chance}% chance on attack to deal {bash_damage} extra magic damage and a '
        'mini-stun.',
        '攻击时有 {bash_chance}% 的几率造成 {bash_damage} 点额外魔法伤害并短暂眩晕。'),
    'radiance': (
        'burns nearby enemies for {aura_damage} damage a second.',
        '灼烧附近的敌人，每秒 {aura_damage} 点伤害。'),
    'butterfly': (
        '{bonus_evasion}% evasion.',
        '{bonus_evasion}% 闪避。'),
    'greater_crit': (
        'a {crit_chance}% chance of a critical strike for {crit_multiplier}% damage.',
        '{crit_chance}% 的几率暴击，造成 {crit_multiplier}% 伤害。'),
    'lesser_crit': (
        'a {crit_chance}% chance of a critical strike for {crit_multiplier}% damage.',
        '{crit_chance}% 的几率暴击，造成 {crit_multiplier}% 伤害。'),
    'basher': (
        'bash, a {bash_chance_melee}% chance on attack (ranged heroes {bash_chance_ranged}%) to '
        'stun for {bash_duration} seconds; the chances of several bashers do not add up.',
        '重击，攻击时有 {bash_chance_melee}% 的几率（远程英雄 {bash_chance_ranged}%）眩晕 '
        '{bash_duration} 秒；多个重击的几率不叠加。'),
    'abyssal_blade': (
        'bash, a {bash_chance_melee}% chance on attack (ranged heroes {bash_chance_ranged}%) to '
        'stun for {bash_duration} seconds; the chances of several bashers do not add up.',
        '重击，攻击时有 {bash_chance_melee}% 的几率（远程英雄 {bash_chance_ranged}%）眩晕 '
        '{bash_duration} 秒；多个重击的几率不叠加。'),
    'bfury': (
        'cleave, {cleave_damage_percent}% of the attack\'s damage to the enemies around the target '
        '(melee heroes).',
        '分裂，将攻击伤害的 {cleave_damage_percent}% 施加给目标周围的敌人（近战英雄）。'),
    'satanic': (
        '{lifesteal_percent}% lifesteal.',
        '{lifesteal_percent}% 吸血。'),
    'helm_of_the_dominator': (
        '{lifesteal_percent}% lifesteal.',
        '{lifesteal_percent}% 吸血。'),
    'mjollnir': (
        'chain lightning, a {chain_chance}% chance on attack to deal {chain_damage} damage to up '
        'to {chain_strikes} targets.',
        '连环闪电，攻击时有 {chain_chance}% 的几率对最多 {chain_strikes} 个目标造成 {chain_damage} '
        '点伤害。'),
    'maelstrom': (
        'chain lightning, a {chain_chance}% chance on attack to deal {chain_damage} damage to up '
        'to {chain_strikes} targets.',
        '连环闪电，攻击时有 {chain_chance}% 的几率对最多 {chain_strikes} 个目标造成 {chain_damage} '
        '点伤害。'),
    'skadi': (
        'cold attack, the target gets {cold_movement_speed}% movement speed and '
        '{cold_attack_speed} attack speed.',
        '冰冻攻击，目标移动速度 {cold_movement_speed}%，攻击速度 {cold_attack_speed}。'),
    'sange': (
        'maim, a {maim_chance}% chance on attack that the target gets {maim_movement_speed}% '
        'movement speed and {maim_attack_speed} attack speed.',
        '残废，攻击时有 {maim_chance}% 的几率使目标移动速度 {maim_movement_speed}%，攻击速度 '
        '{maim_attack_speed}。'),
    'sange_and_yasha': (
        'maim, a {maim_chance}% chance on attack that the target gets {maim_slow_movement}% '
        'movement speed and {maim_slow_attack} attack speed.',
        '残废，攻击时有 {maim_chance}% 的几率使目标移动速度 {maim_slow_movement}%，攻击速度 '
        '{maim_slow_attack}。'),
    'heavens_halberd': (
        '{bonus_evasion}% evasion; maim, a {maim_chance}% chance on attack that the target gets '
        '{maim_movement_speed}% movement speed and {maim_attack_speed} attack speed.',
        '{bonus_evasion}% 闪避；残废，攻击时有 {maim_chance}% 的几率使目标移动速度 '
        '{maim_movement_speed}%，攻击速度 {maim_attack_speed}。'),
    'desolator': (
        'each attack gives the target {corruption_armor} armour for {corruption_duration} seconds.',
        '每次攻击使目标护甲 {corruption_armor}，持续 {corruption_duration} 秒。'),
    'tranquil_boots': (
        'the boots break for {break_time} seconds when the hero attacks or is attacked: movement '
        'speed falls to {broken_movement_speed} and the hit-point regeneration is lost (the report '
        'shows them whole).',
        '英雄攻击或受到攻击时鞋子破损 {break_time} 秒：移动速度降为 {broken_movement_speed}，'
        '生命回复失效（报告按完好时计算）。'),
    'assault': (
        'its aura\'s {aura_negative_armor} armour to nearby enemies.',
        '光环使附近敌人护甲 {aura_negative_armor}。'),
    'shivas_guard': (
        'its aura\'s {aura_attack_speed} attack speed to nearby enemies.',
        '光环使附近敌人攻击速度 {aura_attack_speed}。'),
    'diffusal_blade': (
        'feedback, each attack burns {feedback_mana_burn} of the target\'s mana.',
        '法力损毁，每次攻击烧掉目标 {feedback_mana_burn} 点魔法。'),
    'diffusal_blade_2': (
        'feedback, each attack burns {feedback_mana_burn} of the target\'s mana.',
        '法力损毁，每次攻击烧掉目标 {feedback_mana_burn} 点魔法。'),
    'ultimate_scepter': (
        'the upgrade of the hero\'s abilities.',
        '对英雄技能的升级。'),
}

# How the tables name a level of an item that the game sells in levels under
# one name (Necronomicon, Diffusal Blade): English, then Chinese.
LEVEL_NAME_EN = '{name} (level {level})'
LEVEL_NAME_ZH = '{name}（{level}级）'

HERO_COLUMNS = (['key', 'name_en', 'name_zh', 'name_zh_classic', 'aliases', 'pinyin',
                 'pinyin_initials', 'primary'] +
                [box for box, _, _ in HERO_BOXES] + ['hp_regen', 'attack'] +
                ['notes_en', 'notes_zh', 'source', 'names_source'])
ITEM_COLUMNS = (['key', 'name_en', 'name_zh', 'name_zh_classic', 'aliases', 'pinyin',
                 'pinyin_initials', 'cost', 'chosen_attribute'] +
                [box for _, box, _ in ITEM_BOXES] +
                ['stacking', 'notes_en', 'notes_zh', 'source', 'names_source'])
# items-fight.tsv: what an item does in a fight that no box holds, one row
# for melee and ranged attackers alike (kind 'both') or one for each.
ITEM_FIGHT_COLUMNS = ['key', 'kind', 'crit_chance', 'crit_multiplier', 'evasion_pct',
                      'true_strike', 'lifesteal_pct', 'lifesteal_orb', 'damage_block',
                      'damage_block_chance', 'proc_damage', 'proc_chance', 'named', 'uncertain']
# The numbers taken over as the shared table writes them (empty: no such effect).
FIGHT_NUMBERS = ['crit_chance', 'crit_multiplier', 'evasion_pct', 'lifesteal_pct',
                 'damage_block', 'damage_block_chance', 'proc_damage', 'proc_chance']
# The items whose attacks cannot miss (True Strike), which the shared table
# says only in its notes.
TRUE_STRIKE_ITEMS = {'item_monkey_king_bar'}
# What an item does that the fight figures name but do not count, besides a
# bash (any row with a bash chance): the effect's key by item and kind.
NAMED_EFFECTS = {
    ('item_bfury', 'melee'): 'cleave',
    ('item_desolator', 'both'): 'armor_reduction',
    ('item_assault', 'both'): 'armor_reduction',
    ('item_skadi', 'melee'): 'slow',
    ('item_skadi', 'ranged'): 'slow',
    ('item_shivas_guard', 'both'): 'slow',
    ('item_heavens_halberd', 'both'): 'slow',
    ('item_sange', 'both'): 'slow',
    ('item_sange_and_yasha', 'both'): 'slow',
    ('item_radiance', 'both'): 'spell_damage',
    ('item_diffusal_blade', 'both'): 'mana_burn',
    ('item_diffusal_blade_2', 'both'): 'mana_burn',
}

# versions.tsv: the version label of each table of the data set.
VERSION_COLUMNS = ['table', 'version']

INTEGER_TEXT = re.compile(r'-?[0-9]+')
DECIMAL_TEXT = re.compile(r'-?[0-9]+(\.[0-9]+)?')


class DataError(Exception):
  """A shared file that does not say what the tables need."""


# ---------------------------------------------------------------- KeyValues

def key_values_tokens(text):
  """Yields the tokens of Valve's KeyValues text: '{', '}' and ('s', string).

  Quoted strings are taken as written (no escapes: the files write paths with
  backslashes); '//' starts a comment; a bare word is a string too.
  key_values_tokens('"a" { "b" "1" }') yields ('s','a'), '{', ('s','b'), ('s','1'), '}'.
  """
  i, n = 0, len(text)
  while i < n:
    c = text[i]
    if c in ' \t\r\n':
      i += 1
    elif text.startswith('//', i):
      end = text.find('\n', i)
      i = n if end < 0 else end
    elif c in '{}':
      yield c
      i += 1
    elif c == '"':
      end = text.find('"', i + 1)
      if end < 0:
        raise DataError('a quoted string that does not end, at character %d' % i)
      yield ('s', text[i + 1:end])
      i = end + 1
    else:
      end = i
      while end < n and text[end] not in ' \t\r\n{}"':
        end += 1
      yield ('s', text[i:end])
      i = end


def parse_key_values(text):
  """The KeyValues text as nested lists of (key, value) pairs, a value being a
  string or such a list; conditions like [$WIN32] after a value are dropped.

  parse_key_values('"a" { "b" "1" }') is [('a', [('b', '1')])].
  """
  tokens = list(key_values_tokens(text))
  position = 0

  def block(closed_by_brace):
    nonlocal position
    pairs = []
    while position < len(tokens):
      token = tokens[position]
      if token == '}':
        if not closed_by_brace:
          raise DataError('a "}" without its "{"')
        position += 1
        return pairs
      if token == '{':
        raise DataError('a block without a key')
      position += 1
      if position >= len(tokens):
        raise DataError('the key %r has no value' % token[1])
      value = tokens[position]
      position += 1
      if value == '{':
        pairs.append((token[1], block(True)))
      elif value == '}':
        raise DataError('the key %r has no value' % token[1])
      else:
        pairs.append((token[1], value[1]))
      if (position < len(tokens) and isinstance(tokens[position], tuple) and
          tokens[position][1].startswith('[')):
        position += 1
    if closed_by_brace:
      raise DataError('a block that does not end')
    return pairs

  return block(False)


def read_key_values_root(path):
  """The blocks under the one root key of a KeyValues file, as a list of pairs:
  for the hero file, [('Version', '1'), ('npc_dota_hero_base', [...]), ...]."""
  with open(path, encoding='utf-8') as file:
    root = parse_key_values(file.read())
  if len(root) != 1 or not isinstance(root[0][1], list):
    raise DataError('%s: expected one root block' % path)
  return root[0][1]


def flat_values(pairs):
  """The string values of a block as a dict, nested blocks left out, each
  without the white space around it (the hero file writes "21\t" once, which
  the game reads as 21). [('a', ' 1 '), ('b', [...])] gives {'a': '1'}."""
  return {key: value.strip() for key, value in pairs if isinstance(value, str)}


# ---------------------------------------------------------------- TSV files

def read_tsv(path):
  """The rows of a tab-separated file with a header line, as dicts: a file
  "key\tname\nbracer\tBracer\n" gives [{'key': 'bracer', 'name': 'Bracer'}]."""
  with open(path, encoding='utf-8', newline='') as file:
    lines = file.read().split('\n')
  if lines and lines[-1] == '':
    lines.pop()
  header = lines[0].split('\t')
  rows = []
  for number, line in enumerate(lines[1:], start=2):
    cells = line.split('\t')
    if len(cells) != len(header):
      raise DataError('%s:%d: %d cells, the header has %d' %
                      (path, number, len(cells), len(header)))
    rows.append(dict(zip(header, cells)))
  return rows


def tsv_text(columns, rows):
  """The table as tab-separated text, one header line and one line a row:
  (['key'], [{'key': 'axe'}]) gives "key\naxe\n"; a cell with a tab throws."""
  out = io.StringIO()
  out.write('\t'.join(columns) + '\n')
  for row in rows:
    cells = [row[column] for column in columns]
    for cell in cells:
      if '\t' in cell or '\n' in cell or '\r' in cell:
        raise DataError('a cell with a tab or a line break: %r' % cell)
    out.write('\t'.join(cells) + '\n')
  return out.getvalue()


# ---------------------------------------------------------------- numbers

def checked_integer(text, what):
  """`text` when it is a whole number written without a fraction: '-1'
  passes, '1.0' raises DataError."""
  if not INTEGER_TEXT.fullmatch(text):
    raise DataError('%s: %r is not a whole number' % (what, text))
  return text


def checked_decimal(text, what):
  """`text` when it is a decimal as the boxes read it (digits, optional
  fraction): '2.75' passes, '.5' and '1e3' raise DataError."""
  if not DECIMAL_TEXT.fullmatch(text):
    raise DataError('%s: %r is not a decimal number' % (what, text))
  return text


def integer_text(value):
  """A whole Decimal written without sign of zero: Decimal('-0') gives '0'."""
  if value != value.to_integral_value():
    raise DataError('%s is not a whole number' % value)
  return str(int(value))


# ---------------------------------------------------------------- pinyin

PINYIN_ENTRY = re.compile(r'\s*0x([0-9A-Fa-f]+):\s*"([^"]*)",')
# Initials of fewer letters than this are not written: one letter would
# name every one-character name that starts with it.
MIN_INITIALS = 2


def read_pinyin_table(path):
  """Code point -> the first (most common) reading of each character of the
  pinyin table, a Go source of lines '0x5251: "jiàn",' (pinyin_dict.go of
  golang-github-mozillazg-go-pinyin-dev): 0x957F ("zhǎng,cháng") gives
  'zhǎng'. A file with no such line raises DataError."""
  table = {}
  with open(path, encoding='utf-8') as file:
    for line in file:
      match = PINYIN_ENTRY.match(line)
      if match:
        table[int(match.group(1), 16)] = match.group(2).split(',')[0]
  if not table:
    raise DataError('%s: no pinyin entries' % path)
  return table


def plain_syllable(reading):
  """A reading without its tone mark, ü as the 'v' players type: 'jiàn'
  gives 'jian', 'lǜ' gives 'lv', 'ń' gives 'n'."""
  letters = []
  for char in unicodedata.normalize('NFD', reading):
    if char == '\u0308' and letters and letters[-1] == 'u':
      letters[-1] = 'v'
    elif not unicodedata.combining(char):
      letters.append(char)
  return ''.join(letters).lower()


def pinyin_of(name, table, what):
  """(full pinyin, initials) of a name with a Chinese character in it, or
  None for a name without one: '剑圣' gives ('jiansheng', 'js'), 'A杖'
  ('azhang', 'az'), '死灵书（2级）' ('silingshu2ji', 'sls2j'); ASCII letters
  and digits stay (lower case), other signs are dropped. A Chinese
  character the table lacks raises DataError."""
  full, initials, chinese = '', '', False
  for char in name:
    if char.isascii():
      if char.isalnum():
        full += char.lower()
        initials += char.lower()
      continue
    if unicodedata.category(char) != 'Lo':
      continue
    if ord(char) not in table:
      raise DataError('%s: no pinyin for %r in %r' % (what, char, name))
    syllable = plain_syllable(table[ord(char)])
    full += syllable
    initials += syllable[0]
    chinese = True
  return (full, initials) if chinese else None


def pinyin_cells(names, table, what):
  """The pinyin columns of a row from its Chinese names: ('pinyin',
  'pinyin_initials') cells, each ';'-separated, once each, in the names'
  order: ['剑圣', '主宰', 'Jugg'] gives ('jiansheng;zhuzai', 'js;zz')."""
  fulls, initials = [], []
  for name in names:
    found = pinyin_of(name, table, what) if name else None
    if found is None:
      continue
    if found[0] not in fulls:
      fulls.append(found[0])
    if len(found[1]) >= MIN_INITIALS and found[1] not in initials:
      initials.append(found[1])
  return ';'.join(fulls), ';'.join(initials)


def split_aliases(text):
  """The names of an aliases cell: 'BKB;黑皇' gives ['BKB', '黑皇']; '' none."""
  return [alias for alias in text.split(';') if alias]


# ---------------------------------------------------------------- heroes

def hero_blocks(path):
  """The base block's values and (key, merged values) of every hero of the
  hero file, in its order: each hero's own keys over those of the base block
  (Windrunner's ArmorPhysical is the base's "-1", its AttackRate its own)."""
  blocks = read_key_values_root(path)
  named = {key: value for key, value in blocks if isinstance(value, list)}
  if HERO_BASE not in named:
    raise DataError('%s has no %s block' % (path, HERO_BASE))
  base = flat_values(named[HERO_BASE])
  heroes = []
  for key, value in blocks:
    if not isinstance(value, list) or not key.startswith(HERO_PREFIX) or key == HERO_BASE:
      continue
    merged = dict(base)
    merged.update(flat_values(value))
    heroes.append((key, merged))
  return base, heroes


def hero_boxes(values, primary, what):
  """The texts of the hero boxes from the hero's merged values: Windrunner
  (int, AttackDamageMin 22, intelligence 22, ArmorPhysical -1) has Edit10
  '44' and Edit12 '0'."""
  boxes = {}
  for box, key, real in HERO_BOXES:
    text = values[key]
    boxes[box] = checked_decimal(text, what + ' ' + key) if real else checked_integer(
        text, what + ' ' + key)
  primary_base = int(boxes['Edit' + str(1 + list(PRIMARY_BASE_KEYS).index(primary))])
  for box in ('Edit10', 'Edit11'):
    boxes[box] = str(int(boxes[box]) + primary_base)
  # The calculator's armour is (InitialDefense - 1) + 0.14 x agility.
  boxes['Edit12'] = integer_text(decimal.Decimal(boxes['Edit12']) + 1)
  return boxes


def hero_notes(values, base):
  """The notes, English and Chinese, on what the hero's file gives that the
  report's constants do not: empty strings when nothing differs. Axe
  (StatusHealthRegen 2) gets 'Not in the report: base hit-point regeneration
  2 (the report counts 0.25).'"""
  parts_en, parts_zh = [], []
  for key, en, zh in HERO_CONSTANT_NOTES:
    if decimal.Decimal(values[key]) != decimal.Decimal(base[key]):
      parts_en.append(en.format(hero=values[key], base=base[key]))
      parts_zh.append(zh.format(hero=values[key], base=base[key]))
  if not parts_en:
    return '', ''
  return (NOTE_PREFIX_EN + '; '.join(parts_en) + '.',
          NOTE_PREFIX_ZH + '；'.join(parts_zh) + '。')


def hero_rows(sources, names, pinyin):
  """The rows of data/heroes.tsv, one dict a hero in the hero file's order,
  keyed by HERO_COLUMNS: the first is {'key': 'antimage', ...}."""
  hero_file, names_file, aliases_file = (
      os.path.basename(sources[key]) for key in ('hero_file', 'names', 'hero_aliases'))
  base, heroes = hero_blocks(sources['hero_file'])
  aliases = {row['key']: row for row in read_tsv(sources['hero_aliases'])}
  rows = []
  for block_key, values in heroes:
    key = block_key[len(HERO_PREFIX):]
    if ('hero', key) not in names:
      raise DataError('%s: hero %s has no names' % (names_file, key))
    if key not in aliases:
      raise DataError('%s: hero %s has no row' % (aliases_file, key))
    primary = PRIMARY_CODES.get(values['AttributePrimary'])
    if primary is None:
      raise DataError('%s: unknown primary attribute %r' % (key, values['AttributePrimary']))
    name_en, name_zh = names[('hero', key)]
    notes_en, notes_zh = hero_notes(values, base)
    classic, other_names = aliases[key]['name_zh_classic'], aliases[key]['aliases']
    pinyin_full, pinyin_initials = pinyin_cells([name_zh, classic] + split_aliases(other_names),
                                                pinyin, key)
    row = {
        'key': key,
        'name_en': name_en,
        'name_zh': name_zh,
        'name_zh_classic': classic,
        'aliases': other_names,
        'pinyin': pinyin_full,
        'pinyin_initials': pinyin_initials,
        'primary': primary,
        'notes_en': notes_en,
        'notes_zh': notes_zh,
        'source': '%s, %s block %s' % (sources['hero_version'], hero_file, block_key),
        'names_source': '%s; %s: %s' % (names_file, aliases_file, aliases[key]['source']),
    }
    row.update(hero_boxes(values, primary, key))
    row['hp_regen'] = checked_decimal(values['StatusHealthRegen'], key + ' StatusHealthRegen')
    if values['AttackCapabilities'] not in ATTACK_CODES:
      raise DataError('%s: unknown AttackCapabilities %r' % (key, values['AttackCapabilities']))
    row['attack'] = ATTACK_CODES[values['AttackCapabilities']]
    rows.append(row)
  extra = set(aliases) - {row['key'] for row in rows}
  if extra:
    raise DataError('%s names heroes the hero file lacks: %s' % (aliases_file, sorted(extra)))
  return rows


# ---------------------------------------------------------------- items

def item_specials(path):
  """Every item of the item file: key -> {special key: list of level
  values}; 'item_diffusal_blade' has 'bonus_agility': ['25', '30']."""
  specials = {}
  for key, value in read_key_values_root(path):
    if not isinstance(value, list) or not key.startswith(ITEM_PREFIX):
      continue
    values = {}
    for block_key, block in value:
      if block_key != 'AbilitySpecial' or not isinstance(block, list):
        continue
      for _, entry in block:
        for name, text in entry:
          if name != 'var_type' and isinstance(text, str):
            values[name] = text.split()
    specials[key] = values
  return specials


def item_level(key):
  """The level a key names by its suffix: 'necronomicon_2' is 2, 'bracer' 1."""
  match = re.fullmatch(r'.*_([0-9])', key)
  return int(match.group(1)) if match else 1


def special_value(specials, name, level, what):
  """The value of special `name` at `level` (the last value for a shorter
  list): bonus_agility ['25', '30'] at level 2 is '30', ['16'] at 2 is '16'."""
  if name not in specials:
    raise DataError('%s: the item file has no %s' % (what, name))
  values = specials[name]
  return values[min(level, len(values)) - 1]


def stacking_groups(text, what):
  """The group names of the curated stack_group text, in its order:
  'boots_ms: ...; treads_as: ...' gives ['boots_ms', 'treads_as']."""
  groups = []
  for segment in text.split(';'):
    match = re.match(r'\s*([a-z_]+)(\s*\([^)]*\))?:', segment)
    if match:
      if match.group(1) not in STACKING_PARTS:
        raise DataError('%s: unknown stacking group %s' % (what, match.group(1)))
      groups.append(match.group(1))
  if text and not groups:
    raise DataError('%s: no stacking group in %r' % (what, text))
  return groups


def stacking_text(row, groups, specials, level, what):
  """The stacking column: 'group:EditN=value' for each part of the item's
  bonuses that is in a group, joined by ';' (empty when everything adds)."""
  parts = []
  for group in groups:
    for column, keys in STACKING_PARTS[group]:
      if keys is None:
        value = row[column]
      else:
        found = [key for key in keys if specials is not None and key in specials]
        if not found:
          raise DataError('%s: the item file has none of %s for %s' % (what, keys, group))
        value = special_value(specials, found[0], level, what)
      if decimal.Decimal(value) <= 0 or decimal.Decimal(value) > decimal.Decimal(row[column]):
        raise DataError('%s: the %s part %s of %s does not fit its total %s' %
                        (what, group, value, column, row[column]))
      parts.append('%s:%s=%s' % (group, ITEM_BOX_OF_COLUMN[column], value))
  return ';'.join(parts)


def item_notes(key, specials, level):
  """The English and Chinese notes of an item, or two empty strings:
  butterfly gives 'Not in the report: 35% evasion.' and its Chinese."""
  if key not in ITEM_NOTES:
    return '', ''
  en, zh = ITEM_NOTES[key]
  fields = re.findall(r'\{([a-z_]+)\}', en + zh)
  values = {name: special_value(specials, name, level, key) for name in fields}
  return NOTE_PREFIX_EN + en.format(**values), NOTE_PREFIX_ZH + zh.format(**values)


def merge_attribute_rows(curated):
  """The curated rows with the rows of one item per attribute
  ('item_power_treads@str', '@agi', '@int') made one row, whose attribute
  bonus goes to 'chosen_attribute': the three rows of Power Treads become
  one 'item_power_treads' with str, agi and int 0 and chosen_attribute '8'."""
  merged, choices = [], {}
  for row in curated:
    key, _, attribute = row['key'].partition('@')
    if not attribute:
      merged.append(dict(row, chosen_attribute=''))
      continue
    if attribute not in ATTRIBUTE_COLUMNS:
      raise DataError('%s: unknown attribute %s' % (row['key'], attribute))
    column = ATTRIBUTE_COLUMNS[attribute]
    plain = dict(row, key=key, chosen_attribute=row[column])
    plain[column] = '0'
    for other in ATTRIBUTE_COLUMNS.values():
      if other != column and row[other] != '0':
        raise DataError('%s: gives %s besides its chosen attribute' % (row['key'], other))
    if key not in choices:
      choices[key] = (plain, set())
      merged.append(plain)
    first, seen = choices[key]
    for column_name in [c for c, _, _ in ITEM_BOXES] + ['cost', 'stack_group', 'chosen_attribute']:
      if plain[column_name] != first[column_name]:
        raise DataError('%s: the attribute rows differ in %s' % (key, column_name))
    seen.add(attribute)
  for key, (_, seen) in choices.items():
    if seen != set(ATTRIBUTE_COLUMNS):
      raise DataError('%s: rows for %s only' % (key, sorted(seen)))
  return merged


def level_names(rows, names):
  """key -> (English, Chinese) of every item, from names.tsv or, for an item
  it lacks (Black King Bar), from the curated row; an item sold in levels
  under one English name has its level after the name from level 2 on:
  'necronomicon_2' is ('Necronomicon (level 2)', '死灵书（2级）')."""
  item_names, by_name = {}, {}
  for row in rows:
    key = row['key'][len(ITEM_PREFIX):]
    item_names[key] = names.get(('item', key), (row['name_en'], row['name_zh']))
    by_name.setdefault(item_names[key][0], []).append(key)
  result = {}
  for keys in by_name.values():
    for key in keys:
      en, zh = item_names[key]
      level = item_level(key)
      if len(keys) > 1 and level > 1:
        en = LEVEL_NAME_EN.format(name=en, level=level)
        zh = LEVEL_NAME_ZH.format(name=zh, level=level)
      result[key] = (en, zh)
  return result


def item_alias_rows(path, keys):
  """file key -> row of the item aliases file, one for each of `keys` (the
  curated table's file keys, 'item_power_treads' once): a key the file
  lacks, or one it names that the curated table lacks, raises DataError."""
  rows = {row['key']: row for row in read_tsv(path)}
  name = os.path.basename(path)
  for key in keys:
    if key not in rows:
      raise DataError('%s: item %s has no row' % (name, key))
  extra = set(rows) - set(keys)
  if extra:
    raise DataError('%s names items the curated table lacks: %s' % (name, sorted(extra)))
  return rows


def item_name_cells(alias_row, name_zh, pinyin, names_files, key):
  """The name columns of an item from its row of the aliases file: classic
  Chinese name, aliases, their pinyin and where they come from
  (`names_files`, 'names.tsv; item-aliases.tsv', before the row's source)."""
  classic, other_names = alias_row['name_zh_classic'], alias_row['aliases']
  pinyin_full, pinyin_initials = pinyin_cells([name_zh, classic] + split_aliases(other_names),
                                              pinyin, key)
  return {
      'name_zh_classic': classic,
      'aliases': other_names,
      'pinyin': pinyin_full,
      'pinyin_initials': pinyin_initials,
      'names_source': '%s: %s' % (names_files, alias_row['source']),
  }


def item_rows(sources, names, pinyin):
  """The rows of data/items.tsv, one dict an item in the curated table's
  order, keyed by ITEM_COLUMNS: the first is {'key': 'blades_of_attack', ...}."""
  item_file, curated_file = (os.path.basename(sources[key]) for key in ('item_file', 'curated_items'))
  names_file, aliases_file = (os.path.basename(sources[key]) for key in ('names', 'item_aliases'))
  label = sources['item_version']
  specials = item_specials(sources['item_file'])
  curated = merge_attribute_rows(read_tsv(sources['curated_items']))
  display_names = level_names(curated, names)
  alias_rows = item_alias_rows(sources['item_aliases'], [row['key'] for row in curated])
  rows = []
  for row in curated:
    file_key = row['key']
    key = file_key[len(ITEM_PREFIX):]
    level = item_level(key)
    item_specials_here = specials.get(file_key)
    boxes = {}
    for column, box, real in ITEM_BOXES:
      check = checked_decimal if real else checked_integer
      boxes[box] = check(row[column], key + ' ' + column)
    groups = stacking_groups(row['stack_group'], key)
    notes_en, notes_zh = ('', '')
    if item_specials_here is not None:
      notes_en, notes_zh = item_notes(key, item_specials_here, level)
      source = '%s, %s block %s; %s' % (label, item_file, file_key, curated_file)
    else:
      if key in ITEM_NOTES:
        raise DataError('%s: a note from the item file, which lacks it' % key)
      source = '%s, %s (not in %s)' % (label, curated_file, item_file)
    out = {
        'key': key,
        'name_en': display_names[key][0],
        'name_zh': display_names[key][1],
        'cost': checked_integer(row['cost'], key + ' cost'),
        'chosen_attribute': (checked_integer(row['chosen_attribute'], key)
                             if row['chosen_attribute'] else ''),
        'stacking': stacking_text(row, groups, item_specials_here, level, key),
        'notes_en': notes_en,
        'notes_zh': notes_zh,
        'source': source,
    }
    out.update(item_name_cells(alias_rows[file_key], out['name_zh'], pinyin,
                               names_file + '; ' + aliases_file, key))
    out.update(boxes)
    rows.append(out)
  unused = set(ITEM_NOTES) - {row['key'] for row in rows}
  if unused:
    raise DataError('notes for items the tables lack: %s' % sorted(unused))
  return rows


# ---------------------------------------------------------------- skills

ABILITY_BASE_HERO = 'base'
ATTRIBUTE_BONUS = 'attribute_bonus'
# AbilityType of the ability file and the table's slot; no AbilityType is basic.
SLOT_OF_TYPE = {
    None: 'basic',
    'DOTA_ABILITY_TYPE_BASIC': 'basic',
    'DOTA_ABILITY_TYPE_ULTIMATE': 'ultimate',
    'DOTA_ABILITY_TYPE_ATTRIBUTES': 'attributes',
}
DEFAULT_MAX_LEVEL = {'basic': 4, 'ultimate': 3, 'attributes': 10}
# The hero levels at which an ultimate's levels open; a hero with other
# levels names them here (Meepo's Divided We Stand).
ULTIMATE_HERO_LEVELS = [6, 11, 16]
HERO_ULTIMATE_LEVELS = {'meepo': [3, 10, 17]}
# The box of each of the curated table's columns: the item table's bonus
# boxes, and the fight columns, which keep their names.
# Skills' magic resistance has its own box (Edit28), which the report
# combines with the items' (Edit9).
SKILL_BOX_OF_COLUMN = dict(ITEM_BOX_OF_COLUMN, magic_resist_pct='Edit28')
FIGHT_COLUMNS = ('crit_chance', 'crit_multiplier', 'evasion_pct', 'bash_chance', 'bash_damage',
                 'lifesteal_pct', 'damage_block')
# How a curated value is made from the file's: the running total at each
# ability level (the file writes the bonus of one level), or the file's
# value with its sign turned (a loss the file writes as a positive number).
VALUE_CONVERSIONS = {
    (ATTRIBUTE_BONUS, 'attribute_bonus_per_level'): 'running_total',
    ('lone_druid_true_form', 'speed_loss'): 'negated',
}
# What the hero itself gets of an aura, as a multiple of the row's value:
# Arcane Aura is doubled on Crystal Maiden.
OWN_FACTORS = {'crystal_maiden_brilliance_aura': 2}
# Rows whose value counts once for the first stack, or once for each stack
# after the first (Warpath: base + per stack x (stacks - 1)); every other
# row of a stacking ability counts once per stack.
STACK_COUNTS = {
    ('bristleback_warpath', 'base_damage'): 'first_stack',
    ('bristleback_warpath', 'damage_per_stack'): 'further_stacks',
    ('bristleback_warpath', 'base_move_speed'): 'first_stack',
    ('bristleback_warpath', 'move_speed_per_stack'): 'further_stacks',
}
# The most stacks of a stacking ability: the ability file's key that holds
# it, or a number the file does not hold with where it comes from. An
# ability missing here has no maximum in the game (kills, duels won).
MAX_STACKS = {
    'nevermore_necromastery': 'necromastery_max_souls',
    'razor_static_link': 'drain_length',
    'lina_fiery_soul': 'fiery_soul_max_stacks',
    'visage_gravekeepers_cloak': 'max_layers',
    'troll_warlord_fervor': 'max_stacks',
    'shredder_reactive_armor': 'stack_limit',
    'bristleback_warpath': 'max_stacks',
    'dazzle_weave': 'duration',
    'huskar_berserkers_blood': ('14', 'tooltip: up to 14 stacks'),
    'invoker_quas': ('3', 'at most 3 instances of Quas, Wex and Exort together'),
    'invoker_wex': ('3', 'at most 3 instances of Quas, Wex and Exort together'),
    'invoker_exort': ('3', 'at most 3 instances of Quas, Wex and Exort together'),
}
# Abilities levelled with another one, never with a point of their own: the
# ability whose level they take. Invoker's invoked spells name theirs in the
# file (levelkey) per value.
LEVELLED_WITH = {
    'morphling_morph_str': 'morphling_morph_agi',
    'lone_druid_true_form_battle_cry': 'lone_druid_true_form',
}
LEVEL_KEY_ABILITIES = {'quaslevel': 'invoker_quas', 'wexlevel': 'invoker_wex',
                       'exortlevel': 'invoker_exort'}
# The abilities that replace the hero's base attack interval (Edit8) while
# they are on, and the ability file's key of the interval.
ATTACK_INTERVAL_KEYS = {
    'alchemist_chemical_rage': 'base_attack_time',
    'lycan_shapeshift': 'base_attack_time',
    'lone_druid_true_form': 'base_attack_time',
    'troll_warlord_berserkers_rage': 'base_attack_time',
}
ATTACK_INTERVAL_EDIT = 'Edit8'
ATTACK_INTERVAL_NOTE = 'replaces the base attack interval (%s in the ability file) while on'
SKILL_KINDS = ('passive', 'aura', 'active', 'stacks', 'condition')
NOT_EXPRESSIBLE = 'NOT EXPRESSIBLE'
ABILITY_DAMAGE = 'AbilityDamage'

SKILL_COLUMNS = ['key', 'hero', 'except_heroes', 'name_en', 'slot', 'max_level', 'hero_levels',
                 'level_of', 'box', 'values', 'counts', 'kind', 'stack_group', 'max_stacks',
                 'fed', 'notes', 'source']


def ability_blocks(path):
  """Every ability of the ability file: key -> {'values': its own keys,
  'specials': special key -> (values, levelkey or None)}; 'sven_warcry' has
  specials['warcry_armor'] (['4', '8', '12', '16'], None)."""
  abilities = {}
  for key, value in read_key_values_root(path):
    if not isinstance(value, list):
      continue
    specials = {}
    for block_key, block in value:
      if block_key != 'AbilitySpecial' or not isinstance(block, list):
        continue
      for _, entry in block:
        named = [(name, text) for name, text in entry
                 if isinstance(text, str) and name not in ('var_type', 'levelkey')]
        level_key = dict((n, t) for n, t in entry if isinstance(t, str)).get('levelkey')
        for name, text in named:
          specials[name] = (text.split(), level_key.strip() if level_key else None)
    abilities[key] = {'values': flat_values(value), 'specials': specials}
  return abilities


def hero_ability_lists(path):
  """hero key (without the prefix) -> the ability keys of its Ability1..N,
  the base block's filling the slots a hero leaves: Invoker's Ability5 is
  invoker_empty2, so attribute_bonus is not among his."""
  base, heroes = hero_blocks(path)
  lists = {}
  for block_key, values in heroes:
    slots = sorted((int(k[len('Ability'):]), v) for k, v in values.items()
                   if re.fullmatch(r'Ability[0-9]+', k))
    lists[block_key[len(HERO_PREFIX):]] = [v for _, v in slots]
  return lists


def expanded(values, count, what):
  """`values` as one text a level for `count` levels: one value means every
  level. (['12'], 3) gives ['12', '12', '12']; two values for four levels raise."""
  if len(values) == 1:
    return values * count
  if len(values) != count:
    raise DataError('%s: %d values for %d levels' % (what, len(values), count))
  return list(values)


def number_text(value):
  """A Decimal as the table writes it: whole numbers without a fraction,
  others as the digits need: Decimal('2.0') gives '2', Decimal('7.50') '7.5'."""
  if value == value.to_integral_value():
    return str(int(value))
  return format(value.normalize(), 'f')


def file_values(ability, row, count, what):
  """The row's values as the ability file gives them, one a level, with the
  conversion the row needs: Attribute Bonus's 2.0 gives 2, 4, ... 20."""
  if row['special_key'] == ABILITY_DAMAGE:
    raw, level_key = ability['values'].get(ABILITY_DAMAGE, '').split(), None
  elif row['special_key'] in ability['specials']:
    raw, level_key = ability['specials'][row['special_key']]
  else:
    raise DataError('%s: the ability file has no %s' % (what, row['special_key']))
  if not raw:
    raise DataError('%s: %s has no value' % (what, row['special_key']))
  values = [decimal.Decimal(checked_decimal(text, what)) for text in expanded(raw, count, what)]
  conversion = VALUE_CONVERSIONS.get((row['key'], row['special_key']))
  if conversion == 'running_total':
    values = [values[0] * level for level in range(1, count + 1)]
  elif conversion == 'negated':
    values = [-value for value in values]
  return values, level_key


def check_curated_values(row, values, count, what):
  """Raises DataError unless the curated row's values are the file's."""
  curated = [decimal.Decimal(checked_decimal(text, what))
             for text in expanded(row['values'].split(), count, what)]
  if curated != values:
    raise DataError('%s: the curated values %s are not the ability file\'s %s' %
                    (what, row['values'], ' '.join(number_text(v) for v in values)))


def ability_slot(ability, what):
  """The slot of the ability as its AbilityType says, or its AbilityBehavior
  where the file writes the type there (Battle Cry); 'basic' when neither does."""
  ability_type = ability['values'].get('AbilityType')
  if ability_type is None:
    behaviour = ability['values'].get('AbilityBehavior', '')
    ability_type = next((t for t in SLOT_OF_TYPE if t and t in behaviour), None)
  slot = SLOT_OF_TYPE.get(ability_type)
  if slot is None:
    raise DataError('%s: unknown AbilityType %r' % (what, ability['values'].get('AbilityType')))
  return slot


def hero_levels_text(slot, hero, max_level):
  """The hero level each ability level needs: basic and Attribute Bonus 2n-1,
  ultimates 6, 11, 16 (Meepo's 3, 10, 17). ('basic', 'sven', 4) gives '1 3 5 7'."""
  if slot == 'ultimate':
    levels = HERO_ULTIMATE_LEVELS.get(hero, ULTIMATE_HERO_LEVELS)
    if max_level > len(levels):
      raise DataError('%s ultimate: %d levels, hero levels for %d' % (hero, max_level, len(levels)))
    return ' '.join(str(level) for level in levels[:max_level])
  return ' '.join(str(2 * level - 1) for level in range(1, max_level + 1))


def max_stacks_text(key, ability, max_level, what):
  """The most stacks at each ability level, or '' where the game sets none:
  Fervor gives '2 3 4 5', Static Link's 8.0 '8 8 8 8'."""
  source = MAX_STACKS.get(key)
  if source is None:
    return ''
  if isinstance(source, tuple):
    raw = [source[0]]
  elif source in ability['specials']:
    raw = ability['specials'][source][0]
  else:
    raise DataError('%s: the ability file has no %s' % (what, source))
  return ' '.join(integer_text(decimal.Decimal(text)) for text in expanded(raw, max_level, what))


def skill_row(row, ability, heroes_of, what):
  """One row of data/skills.tsv from a curated row and its ability's block."""
  key, hero = row['key'], row['hero']
  slot = ability_slot(ability, what)
  if slot != row['slot']:
    raise DataError('%s: slot %s, the ability file says %s' % (what, row['slot'], slot))
  max_level = int(checked_integer(row['max_level'], what))
  file_max = ability['values'].get('MaxLevel')
  values, level_key = file_values(ability, row, max_level, what)
  if file_max is not None and int(file_max) != max_level and level_key is None:
    raise DataError('%s: max_level %d, the ability file says %s' % (what, max_level, file_max))
  if file_max is None and max_level != DEFAULT_MAX_LEVEL[slot]:
    raise DataError('%s: max_level %d, the default of a %s is %d' %
                    (what, max_level, slot, DEFAULT_MAX_LEVEL[slot]))
  check_curated_values(row, values, max_level, what)
  values = [value * OWN_FACTORS.get(key, 1) for value in values]
  if row['kind'] not in SKILL_KINDS:
    raise DataError('%s: unknown kind %s' % (what, row['kind']))
  if row['box'] in SKILL_BOX_OF_COLUMN:
    box = SKILL_BOX_OF_COLUMN[row['box']]
  elif row['box'] in FIGHT_COLUMNS:
    box = row['box']
  else:
    raise DataError('%s: unknown box %s' % (what, row['box']))
  level_of = LEVELLED_WITH.get(key, '')
  if level_key is not None:
    if level_key not in LEVEL_KEY_ABILITIES:
      raise DataError('%s: unknown levelkey %s' % (what, level_key))
    level_of = LEVEL_KEY_ABILITIES[level_key]
  if hero == ABILITY_BASE_HERO:
    except_heroes = ';'.join(h for h, abilities in heroes_of.items() if key not in abilities)
  else:
    if hero not in heroes_of or key not in heroes_of[hero]:
      raise DataError('%s: not an ability of the hero %s' % (what, hero))
    except_heroes = ''
  counts = 'level'
  if row['kind'] == 'stacks':
    counts = STACK_COUNTS.get((key, row['special_key']), 'stack')
  return {
      'key': key, 'hero': hero, 'except_heroes': except_heroes, 'name_en': row['name_en'],
      'slot': slot, 'max_level': str(max_level),
      'hero_levels': '' if level_of else hero_levels_text(slot, hero, max_level),
      'level_of': level_of, 'box': box,
      'values': ' '.join(number_text(value) for value in values),
      'counts': counts, 'kind': row['kind'], 'stack_group': row['stack_group'],
      'max_stacks': (max_stacks_text(key, ability, max_level, what)
                     if row['kind'] == 'stacks' else ''),
      'fed': 'no' if row['notes'].startswith(NOT_EXPRESSIBLE) else 'yes',
      'notes': row['notes'],
  }


def attack_interval_row(first, ability, what):
  """The row that sets Edit8 from the ability's base attack interval while
  it is on, after the ability's first row `first` (its kind and levels)."""
  special = ATTACK_INTERVAL_KEYS[first['key']]
  if special not in ability['specials']:
    raise DataError('%s: the ability file has no %s' % (what, special))
  max_level = int(first['max_level'])
  raw = expanded(ability['specials'][special][0], max_level, what)
  return dict(first, box=ATTACK_INTERVAL_EDIT, counts='replaces', stack_group='', max_stacks='',
              fed='yes', values=' '.join(checked_decimal(t, what) for t in raw),
              notes=ATTACK_INTERVAL_NOTE % special)


def skill_rows(sources):
  """The rows of data/skills.tsv in the curated table's order, each
  ability's attack-interval row after its last curated row; keyed by
  SKILL_COLUMNS: the first is Attribute Bonus's strength row."""
  ability_file, curated_file = (os.path.basename(sources[key])
                                for key in ('ability_file', 'curated_skills'))
  abilities = ability_blocks(sources['ability_file'])
  heroes_of = hero_ability_lists(sources['hero_file'])
  curated = read_tsv(sources['curated_skills'])
  rows = []
  for index, row in enumerate(curated):
    what = '%s %s %s' % (curated_file, row['key'], row['special_key'])
    if row['key'] not in abilities:
      raise DataError('%s: not in %s' % (what, ability_file))
    ability = abilities[row['key']]
    out = skill_row(row, ability, heroes_of, what)
    out['source'] = '%s, %s block %s key %s; %s' % (sources['skill_version'], ability_file,
                                                    row['key'], row['special_key'], curated_file)
    rows.append(out)
    last = index + 1 == len(curated) or curated[index + 1]['key'] != row['key']
    if last and row['key'] in ATTACK_INTERVAL_KEYS:
      first = next(r for r in rows if r['key'] == row['key'])
      interval = attack_interval_row(first, ability, what)
      interval['source'] = '%s, %s block %s key %s' % (
          sources['skill_version'], ability_file, row['key'], ATTACK_INTERVAL_KEYS[row['key']])
      rows.append(interval)
  missing = set(ATTACK_INTERVAL_KEYS) - {row['key'] for row in rows}
  if missing:
    raise DataError('%s lacks %s' % (curated_file, sorted(missing)))
  return rows


# ---------------------------------------------------------------- fight effects

def fight_rows(sources, item_keys):
  """The rows of data/items-fight.tsv, one dict a row of the shared fight
  table in its order, keyed by ITEM_FIGHT_COLUMNS: Crystalys gives {'key':
  'lesser_crit', 'kind': 'both', 'crit_chance': '20', 'crit_multiplier':
  '175', ...}. An item the item table lacks, or a number that is not one,
  raises DataError."""
  fight_file = os.path.basename(sources['fight_items'])
  rows = []
  for shared in read_tsv(sources['fight_items']):
    item = shared['key']
    key = item[len(ITEM_PREFIX):] if item.startswith(ITEM_PREFIX) else item
    what = '%s, %s %s' % (fight_file, key, shared['melee_or_ranged'])
    if key not in item_keys:
      raise DataError('%s: not an item of the item table' % what)
    if shared['melee_or_ranged'] not in ('both', 'melee', 'ranged'):
      raise DataError('%s: melee_or_ranged is not both, melee or ranged' % what)
    row = {'key': key, 'kind': shared['melee_or_ranged']}
    for column in FIGHT_NUMBERS:
      row[column] = checked_decimal(shared[column], what + ' ' + column) if shared[column] else ''
    row['true_strike'] = 'yes' if item in TRUE_STRIKE_ITEMS else 'no'
    row['lifesteal_orb'] = 'yes' if shared['lifesteal_pct'] and shared['orb'] == 'yes' else 'no'
    named = ['bash'] if shared['bash_chance'] else []
    if (item, shared['melee_or_ranged']) in NAMED_EFFECTS:
      named.append(NAMED_EFFECTS[(item, shared['melee_or_ranged'])])
    row['named'] = ';'.join(named)
    uncertain = 'UNCERTAIN' in shared['stack_rule'] or 'UNCERTAIN' in shared['notes']
    row['uncertain'] = 'yes' if uncertain else 'no'
    rows.append(row)
  return rows


# ---------------------------------------------------------------- main

def read_names(path):
  """(kind, key) -> (English, Chinese) from names.tsv: ('hero', 'pudge') is
  ('Pudge', '帕吉')."""
  names = {}
  for row in read_tsv(path):
    names[(row['kind'], row['key'])] = (row['name_en'], row['name_zh'])
  return names


def source_paths(data_dir, sources):
  """`sources` with each file of SOURCE_FILES found in `data_dir` unless it
  is a path of its own: 'names.tsv' becomes DIR/names.tsv; the labels stay."""
  found = dict(sources)
  for key in SOURCE_FILES:
    found[key] = os.path.join(data_dir, sources[key])
  return found


def table_texts(sources):
  """{'heroes.tsv': text, 'items.tsv': text, 'skills.tsv': text,
  'items-fight.tsv': text,
  'versions.tsv': text} as the
  tables should read from the files and labels of `sources` (keyed as
  SOURCES, each file a path); raises DataError where the files do not say
  what the tables need."""
  names = read_names(sources['names'])
  pinyin = read_pinyin_table(sources['pinyin_table'])
  versions = [{'table': 'heroes', 'version': sources['hero_version']},
              {'table': 'items', 'version': sources['item_version']}]
  items = item_rows(sources, names, pinyin)
  return {
      'heroes.tsv': tsv_text(HERO_COLUMNS, hero_rows(sources, names, pinyin)),
      'items.tsv': tsv_text(ITEM_COLUMNS, items),
      'skills.tsv': tsv_text(SKILL_COLUMNS, skill_rows(sources)),
      'items-fight.tsv': tsv_text(ITEM_FIGHT_COLUMNS,
                                  fight_rows(sources, {row['key'] for row in items})),
      'versions.tsv': tsv_text(VERSION_COLUMNS, versions),
  }


def main(argv):
  """Writes the four tables; 0 when written, 1 (a line on standard error)
  when the shared files cannot be read: main(['--out', '/tmp/t']) writes
  /tmp/t/heroes.tsv, /tmp/t/items.tsv, /tmp/t/skills.tsv,
  /tmp/t/items-fight.tsv and /tmp/t/versions.tsv from the shipped patches'
  files."""
  root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
  parser = argparse.ArgumentParser(description=__doc__)
  parser.add_argument('--data', default=os.path.join(root, '..', 'shared', 'data'),
                      help='the shared game data (default: ../shared/data of the project)')
  parser.add_argument('--out', default=os.path.join(root, 'data'),
                      help='where to write the tables (default: data/)')
  for key, default in SOURCES.items():
    parser.add_argument('--' + key.replace('_', '-'), dest=key, default=default,
                        help='%s (default: %s)' % (SOURCE_HELP[key], default))
  args = parser.parse_args(argv)
  try:
    texts = table_texts(source_paths(args.data, {key: getattr(args, key) for key in SOURCES}))
  except (DataError, OSError, KeyError, decimal.InvalidOperation) as error:
    print('import_game_data.py: %s' % error, file=sys.stderr)
    return 1
  os.makedirs(args.out, exist_ok=True)
  for name, text in texts.items():
    with open(os.path.join(args.out, name), 'w', encoding='utf-8', newline='\n') as file:
      file.write(text)
  return 0


if __name__ == '__main__':
  sys.exit(main(sys.argv[1:]))
