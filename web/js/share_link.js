// SPDX-License-Identifier: MIT
// The share link: the page's inputs in the address fragment, under the
// command-line tool's option names, "level=6&primary=agi&bonus-str=5". Names
// and values are URL-encoded; the checks of a level, a primary attribute and
// a separator are the core's, handed in as `vocabulary`.

const kLevel = 'level';
const kPrimary = 'primary';
const kSeparator = 'decimal-separator';

function part(name, value) {
  return `${encodeURIComponent(name)}=${encodeURIComponent(value)}`;
}

/**
 * The fragment, without "#", for the inputs `state` = {level, primary,
 * separator, texts}: the level and the primary attribute's name always, then
 * each box whose text differs from its initial text, in the order of
 * `fields`. When a real box is among them the separator its text was typed
 * with comes too, so the link reads the same in every locale.
 * Example: level "6", primary "agi", box 14 holding "5" and every other box
 * its initial text give "level=6&primary=agi&bonus-str=5".
 */
export function linkFragment(state, fields) {
  const parts = [part(kLevel, state.level), part(kPrimary, state.primary)];
  let anyReal = false;
  for (const field of fields) {
    const text = state.texts[field.edit - 1];
    if (text === field.initialText) continue;
    parts.push(part(field.option, text));
    anyReal = anyReal || field.real;
  }
  if (anyReal) parts.push(part(kSeparator, state.separator));
  return parts.join('&');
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
 * primary, separator} (each null when the link does not set it), `texts`, a
 * Map from box number to text, and `ignored`, each part it could not use
 * with the reason, [{part, reason}]. `vocabulary` is {fields, readLevel,
 * readPrimary, readSeparator}; each reader gives null for a text it refuses.
 * Example: "level=30&bonus-str=5&foo=1" sets box 14 to "5" and ignores
 * "level=30" (not a level) and "foo=1" (unknown name).
 */
export function readLinkFragment(fragment, vocabulary) {
  const result = { level: null, primary: null, separator: null, texts: new Map(), ignored: [] };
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
    } else if (seen.has(name)) {
      ignore(text, '重复的名称');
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
