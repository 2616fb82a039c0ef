// SPDX-License-Identifier: MIT
// The 28 input boxes Edit1 .. Edit28: their captions and initial texts come
// from the core's table of boxes (the module's inputFields()), never from a
// copy here.

/** The box numbered `edit`, Edit1 for 1. */
export function boxOf(edit) {
  return document.getElementById(`Edit${edit}`);
}

/**
 * Writes each box's caption into the label that captions it, and makes the
 * boxes plain text fields that no browser helper rewrites.
 */
export function prepareBoxes(fields) {
  for (const field of fields) {
    const label = document.querySelector(`[data-caption-of="${field.edit}"]`);
    if (label) label.textContent = field.caption;
    const box = boxOf(field.edit);
    box.type = 'text';
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.setAttribute('autocapitalize', 'off');
    box.dataset.option = field.option;
  }
}

/** Puts every box back to its initial text. */
export function writeInitialTexts(fields) {
  for (const field of fields) boxOf(field.edit).value = field.initialText;
}

/**
 * Writes the texts the core gives for a pick, [{edit, text}], into their
 * boxes; the other boxes keep theirs, and so does a box that already holds
 * its text (nothing for the browser to draw again, its caret where it was).
 */
export function writeBoxTexts(boxes) {
  for (const { edit, text } of boxes) {
    const box = boxOf(edit);
    if (box.value !== text) box.value = text;
  }
}

/** The texts of one calculation: element n - 1 is the whole text of box n. */
export function boxTexts(count) {
  const texts = [];
  for (let edit = 1; edit <= count; ++edit) texts.push(boxOf(edit).value);
  return texts;
}
