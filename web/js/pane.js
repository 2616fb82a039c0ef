// The output pane Memo1 and its two operations, append a line and clear,
// as the window's handlers use them.

/**
 * Appends `text` as a line of its own at the end of `pane` (a textarea).
 * When the pane is empty or its text ends with a line break, `text` and a
 * line break are inserted; otherwise (the user typed a line without ending
 * it) a line break and then `text`. The caret ends after the inserted text,
 * scrolled into view.
 * Example: on a pane holding "ab", appending "cd" leaves "ab\ncd"; appending
 * "" then leaves "ab\ncd\n", and "ef" after that "ab\ncd\nef\n".
 */
export function appendPaneLine(pane, text) {
  const end = pane.value.length;
  const atLineStart = end === 0 || pane.value.endsWith('\n');
  pane.setRangeText(atLineStart ? `${text}\n` : `\n${text}`, end, end, 'end');
  pane.scrollTop = pane.scrollHeight;
}

/** Appends `lines` one at a time, each by its own insertion. */
export function appendPaneLines(pane, lines) {
  for (const line of lines) appendPaneLine(pane, line);
}

/** Empties the pane, including anything the user typed. */
export function clearPane(pane) {
  pane.value = '';
}
