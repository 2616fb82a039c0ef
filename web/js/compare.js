// SPDX-License-Identifier: MIT
// The comparison table CompareTable: at the current level, each of the 20
// values of the current build and of the pinned baseline, and their exact
// difference, every text written by the core's compareBuilds(); then, in a
// group of their own, the fight figures of each build against the other
// (compareFights()). Its rows are made once and their texts written in
// place. A difference keeps its sign and is coloured by whether it is
// better or worse for this build (a shorter attack interval, a shorter time
// to kill is better), which a screen reader reads as the words after the
// number.

let rows = null;  // [{heading, thisText, otherText, difference, verdict}] by value, or null
let rowKeys = '';  // the keys of the rows made, in order

// The words a screen reader reads after a difference, by the core's verdict.
const kVerdictWords = { better: '更好', worse: '更差', same: '相同', '': '' };

function cell(tag, row) {
  const made = document.createElement(tag);
  row.append(made);
  return made;
}

// One empty row of `key` in `body`: its heading and its three cells.
function emptyRow(body, key) {
  const row = document.createElement('tr');
  row.dataset.value = key;
  body.append(row);
  const heading = cell('th', row);
  heading.scope = 'row';
  const thisText = cell('td', row);
  const otherText = cell('td', row);
  const differenceCell = cell('td', row);
  const difference = document.createElement('span');
  const verdict = document.createElement('span');
  verdict.className = 'verdict';
  differenceCell.append(difference, verdict);
  return { heading, thisText, otherText, difference, verdict };
}

// The table's caption, its heading row and one empty row per value, and the
// fight figures' group, headed, with one empty row per figure.
function buildTable(table, values, figures) {
  const caption = document.createElement('caption');
  const head = document.createElement('thead');
  const headRow = document.createElement('tr');
  for (const text of ['值', '本方案', '基准', '差值']) {
    const heading = cell('th', headRow);
    heading.scope = 'col';
    heading.textContent = text;
  }
  head.append(headRow);
  const body = document.createElement('tbody');
  rows = values.map(({ key }) => emptyRow(body, key));
  table.replaceChildren(caption, head, body);
  if (figures.length === 0) return;
  const fightBody = document.createElement('tbody');
  fightBody.className = 'fight';
  const groupHeading = cell('th', cell('tr', fightBody));
  groupHeading.scope = 'rowgroup';
  groupHeading.colSpan = 4;
  groupHeading.textContent = '战斗：双方各以对方为目标';
  rows.push(...figures.map(({ key }) => emptyRow(fightBody, key)));
  table.append(fightBody);
}

function write(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

/**
 * Fills `table` with `comparison` (compareBuilds() of the current build
 * against the baseline) at `level` and the fight figures `figures`
 * (compareFights() of the same builds, [] for none): a failed value shows
 * `missingValue`, its difference nothing; a box of either build that does
 * not convert is named in the caption instead of the values.
 */
export function showComparison(table, level, comparison, missingValue, figures = []) {
  const { inputFailure, otherInputFailure, values } = comparison;
  if (values.length === 0) {
    rows = null;
    rowKeys = '';
    const caption = document.createElement('caption');
    caption.textContent = inputFailure !== '' ? inputFailure : `基准：${otherInputFailure}`;
    table.replaceChildren(caption);
    return;
  }
  const keys = [...values, ...figures].map(({ key }) => key).join(' ');
  if (rows === null || keys !== rowKeys) {
    buildTable(table, values, figures);
    rowKeys = keys;
  }
  write(table.caption, `等级${level}：本方案与基准`);
  [...values, ...figures].forEach((value, i) => {
    const row = rows[i];
    write(row.heading, `${value.heading} ${value.key}`);
    write(row.thisText, value.thisText || missingValue);
    write(row.otherText, value.otherText || missingValue);
    write(row.difference, value.difference);
    write(row.verdict, kVerdictWords[value.verdict]);
    const differenceCell = row.difference.parentElement;
    if (differenceCell.dataset.verdict !== value.verdict) {
      differenceCell.dataset.verdict = value.verdict;
    }
  });
}

/** Empties the table: no baseline is pinned. */
export function clearComparison(table) {
  rows = null;
  rowKeys = '';
  table.replaceChildren();
}
