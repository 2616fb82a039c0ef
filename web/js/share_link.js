// SPDX-License-Identifier: MIT
// The share link: the page's inputs in the address fragment, under the
// command-line tool's option names, "level=6&primary=agi&hero=pudge&
// item=bracer&bonus-str=5", and a pinned baseline as vs= with its own
// fragment encoded. Names and values are URL-encoded; the checks of
// a level, a primary attribute, a separator, a hero and an item are the
// core's, handed in as `vocabulary`.

const kLevel = 'level';
const kPrimary = 'primary';
const kSeparator = 'decimal-separator';
const kHero = 'hero';
const kItem = 'item';
const kBaseline = 'vs';

// "name=value", each URL-encoded; a ":" stays as it is, which a fragment
// allows: "item=power_treads:agi".
function part(name, value) {
  const encoded = (text) => encodeURIComponent(text).replace(/%3A/g, ':');
  return `${encoded(name)}=${encoded(value)}`;
}

/**
 * The fragment, without "#", for the inputs `state` = {level, primary,
 * separator, hero, items, texts, given, baseline}: the level and the primary
 * attribute's name always, the hero's key (null for none) and each item
 * slot's choice ("power_treads:agi"), then each box whose text (`texts`,
 * element n - 1 for box n) differs from what the hero and the items give
 * (`given`, the initial text where they give nothing), in the order of
 * `fields`. When a real box is among them the separator its text was typed
 * with comes too, so the link reads the same in every locale.
 * Example: level "6", primary "agi", hero "pudge", items ["bracer"], box
 * 14 holding "5" and every other box what Pudge and Bracer give:
 * "level=6&primary=agi&hero=pudge&item=bracer&bonus-str=5".
 */
export function linkFragment(state, fields) {
  const parts = [part(kLevel, state.level), part(kPrimary, state.primary)];
  if (state.hero !== null) parts.push(part(kHero, state.hero));
  for (const choice of state.items) parts.push(part(kItem, choice));
  let anyReal = false;
  for (const field of fields) {
    const text = state.texts[field.edit - 1];
    if (text === state.given[field.edit - 1]) continue;
    parts.push(part(field.option, text));
    anyReal = anyReal || field.real;
  }
  if (anyReal) parts.push(part(kSeparator, state.separator));
  if (state.baseline) parts.push(part(kBaseline, state.baseline));
  return parts.join('&');
}

// One item= of a link: a slot's choice while slots are left, else ignored.
function readItem(result, value, vocabulary, ignore) {
  if (result.items.length >= vocabulary.maxItems) {
    ignore(`最多${vocabulary.maxItems}件物品`);
    return;
  }
  const item = vocabulary.readItem(value);
  if (item.value === null) ignore(item.reason);
  else result.items.push(item.value);
}

function decoded(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

/**
 * Reads a fragment (with or without "#") into what it sets: {level,
 * primary, separator, hero, baseline} (each null when the link does not set
 * it; baseline is the decoded vs=, a fragment of its own), `items`, the
 * item slots' choices in order, `texts`, a Map from box number to text, and
 * `ignored`, each part it could not use with the reason, [{part, reason}].
 * `vocabulary` is {fields, readLevel, readPrimary, readSeparator, readHero,
 * readItem, maxItems, takesBaseline}; the first three give null for a text
 * they refuse, readHero and readItem {value} or {value: null, reason}.
 * `item=` may come up to maxItems times; vs= is ignored where takesBaseline
 * is false (inside a baseline).
 * Example: "level=30&bonus-str=5&foo=1&item=bracer" sets box 14 to "5" and
 * the items to ["bracer"], and ignores "level=30" (not a level) and "foo=1"
 * (unknown name); "level=6&vs=level%3D6%26item%3Dyasha" has the baseline
 * "level=6&item=yasha".
 */
export function readLinkFragment(fragment, vocabulary) {
  const result = {
    level: null, primary: null, separator: null, hero: null, baseline: null, items: [],
    texts: new Map(), ignored: [],
  };
  const ignore = (text, reason) => result.ignored.push({ part: text, reason });
  const boxes = new Map(vocabulary.fields.map((field) => [field.option, field.edit]));
  const seen = new Set();
  const readers = {
    [kLevel]: [vocabulary.readLevel, 'level', '等级须为1到25的整数'],
    [kPrimary]: [vocabulary.readPrimary, 'primary', '主属性须为str、agi或int'],
    [kSeparator]: [vocabulary.readSeparator, 'separator', '小数点须为一个字符'],
  };
  for (const text of fragment.replace(/^#/, '').split('&')) {
    if (text === '') continue;
    const equals = text.indexOf('=');
    if (equals < 0) {
      ignore(text, '缺少“=”');
      continue;
    }
    const name = decoded(text.slice(0, equals));
    const value = decoded(text.slice(equals + 1));
    if (name === null || value === null) {
      ignore(text, '编码有误');
    } else if (name === kItem) {
      readItem(result, value, vocabulary, (reason) => ignore(text, reason));
    } else if (seen.has(name)) {
      ignore(text, '重复的名称');
    } else if (name === kBaseline) {
      if (vocabulary.takesBaseline) result.baseline = value;
      else ignore(text, '基准中不能再有基准');
    } else if (name === kHero) {
      const hero = vocabulary.readHero(value);
      if (hero.value === null) ignore(text, hero.reason);
      else result.hero = hero.value;
    } else if (name in readers) {
      const [read, key, reason] = readers[name];
      const readValue = read(value);
      if (readValue === null) ignore(text, reason);
      else result[key] = readValue;
    } else if (boxes.has(name)) {
      result.texts.set(boxes.get(name), value);
    } else {
      ignore(text, '未知的名称');
    }
    if (name !== null) seen.add(name);
  }
  return result;
}
