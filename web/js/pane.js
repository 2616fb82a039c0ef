// SPDX-License-Identifier: MIT
// The output pane Memo1 and its two operations, append a line and clear,
// as the window's handlers use them.

/**
 * The text that appending `lines` one at a time adds to a pane, given
 * whether the pane's text is empty or ends with a line break
 * (`atLineStart`). Each line at a line start is inserted with a line break
 * after it; otherwise (the user typed a line without ending it) with one
 * before it, and the pane stays without a final break until an empty line
 * ends it.
 * Example: appendedText(["cd", "", "ef"], false) is "\ncd\nef\n";
 * appendedText(["cd"], true) is "cd\n".
 */
export function appendedText(lines, atLineStart) {
  let text = '';
  for (const line of lines) {
    text += atLineStart ? `${line}\n` : `\n${line}`;
    atLineStart = atLineStart || line === '';
  }
  return text;
}

/**
 * Appends `lines` to `pane` (a textarea), each as a line of its own by the
 * rule of appendedText, in one insertion: the pane shows the same text as
 * after one insertion per line, without laying the pane out once per line.
 * The caret ends after the inserted text, scrolled into view.
 * Example: on a pane holding "ab", appending ["cd", "", "ef"] leaves
 * "ab\ncd\nef\n".
 */
export function appendPaneLines(pane, lines) {
  const end = pane.value.length;
  const atLineStart = end === 0 || pane.value.endsWith('\n');
  pane.setRangeText(appendedText(lines, atLineStart), end, end, 'end');
  pane.scrollTop = pane.scrollHeight;
}

/** Empties the pane, including anything the user typed. */
export function clearPane(pane) {
  pane.value = '';
}
