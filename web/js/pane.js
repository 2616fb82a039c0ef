// SPDX-License-Identifier: MIT
// The output pane Memo1 and its two operations, append a line and clear,
// as the window's handlers use them. The pane is an editable block whose
// text is held in one block per append, so that an append lays out what it
// adds and nothing of what the pane already holds, at the thousandth press
// as at the first; the player types in it as in a text box.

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
 * The last text node of `pane` that holds a character, or null for a pane
 * without text: where the pane's text ends. Walks back from the end, past
 * the empty nodes editing may leave, so it costs what the pane's last block
 * holds, not what the pane holds.
 */
function lastTextNode(pane) {
  const walker = document.createTreeWalker(pane, NodeFilter.SHOW_TEXT);
  let node = pane.lastChild;
  while (node !== null && node.nodeType !== Node.TEXT_NODE && node.lastChild !== null) {
    node = node.lastChild;
  }
  if (node === null) return null;
  walker.currentNode = node;
  let text = node.nodeType === Node.TEXT_NODE ? node : walker.previousNode();
  while (text !== null && text.data === '') text = walker.previousNode();
  return text;
}

/**
 * Appends to `pane` a block holding `text`. Where the text ends with a line
 * break, a text box shows the empty line after it, on which the player
 * types next: the block's line break element holds that line while the
 * block is the pane's last, and an append takes it away first. The break
 * element adds nothing to the pane's text.
 */
function appendBlock(pane, text) {
  pane.paneEnd?.remove();
  pane.paneEnd = null;
  const block = document.createElement('div');
  block.textContent = text;
  if (text.endsWith('\n')) {
    pane.paneEnd = document.createElement('br');
    block.append(pane.paneEnd);
  }
  pane.append(block);
}

/**
 * Makes `pane` (an element with contenteditable="plaintext-only") the
 * output pane: its `value` is its whole text, as a text box's (every
 * block's text in turn, what the player typed included), and setting it
 * replaces the text.
 * Example: after appending ["ab"] and ["cd"], pane.value is "ab\ncd\n".
 */
export function makePane(pane) {
  Object.defineProperty(pane, 'value', {
    configurable: true,
    get: () => pane.textContent,
    set: (text) => {
      clearPane(pane);
      if (text !== '') appendBlock(pane, String(text));
    },
  });
}

/**
 * Appends `lines` to `pane` (made by makePane), each as a line of its own
 * by the rule of appendedText, in one insertion: a block of its own after
 * the pane's last one, or, where the pane's text does not end with a line
 * break, that break added to the last text and the rest a block of its
 * own. The time it takes does not grow with what the pane holds. The end
 * of the pane is scrolled into view.
 * Example: on a pane holding "ab", appending ["cd", "", "ef"] leaves
 * "ab\ncd\nef\n".
 */
export function appendPaneLines(pane, lines) {
  const last = lastTextNode(pane);
  // A pane without text may still hold what editing left (an empty line).
  if (last === null) clearPane(pane);
  const atLineStart = last === null || last.data.endsWith('\n');
  let text = appendedText(lines, atLineStart);
  if (!atLineStart && text !== '') {
    last.appendData('\n');
    text = text.slice(1);
  }
  if (text !== '') appendBlock(pane, text);
  pane.scrollTop = pane.scrollHeight;
}

/** Empties the pane, including anything the user typed. */
export function clearPane(pane) {
  pane.replaceChildren();
  pane.paneEnd = null;
}
