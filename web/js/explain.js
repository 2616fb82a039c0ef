// SPDX-License-Identifier: MIT
// The explanation pane ExplainPane: one value of one level and the steps
// that computed it, as the core wrote them (its step names, formulas with
// their operands and results, the roundings named, the value's text).
// Nothing here writes a number; the pane only places the core's texts.

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// One step as a list item: "截断取整: 加初始值 = 23.99… → 23 [截断为整数]",
// the name, the formula and the rounding each in an element of its own.
function stepItem({ name, formula, rounding }) {
  const item = element('li');
  item.append(element('span', 'step-name', name), ': ', element('span', 'formula', formula));
  if (rounding !== '') item.append(' ', element('span', 'rounding', `[${rounding}]`));
  return item;
}

/**
 * Shows `explanation`, the core's explainValue() of the value at `level`
 * (its level text), in `pane`: a heading "等级6 敏捷(agi) = 23", the steps
 * numbered in order, or for a value the report did not reach the lines
 * that name the fault.
 */
export function showExplanation(pane, level, explanation) {
  const { key, name, explained, text, steps, fault } = explanation;
  const heading = element('h3', null, `等级${level} ${name}(${key})` +
    (explained ? ` = ${text}` : ' 未能算出'));
  const parts = [heading];
  if (steps.length > 0) {
    const list = element('ol', 'steps');
    list.append(...steps.map(stepItem));
    parts.push(list);
  }
  if (fault.length > 0) parts.push(element('pre', 'fault', fault.join('\n')));
  pane.replaceChildren(...parts);
}

/**
 * Shows the core's explanation of a fight figure, its lines (explainFightFigure()),
 * in `pane`: the first line as the heading, the steps as the core numbered them.
 */
export function showFigureExplanation(pane, lines) {
  if (lines.length === 0) return;
  const parts = [element('h3', null, lines[0])];
  if (lines.length > 1) parts.push(element('pre', 'figure-steps', lines.slice(1).join('\n')));
  pane.replaceChildren(...parts);
}

/** Puts the pane back to its hint: nothing chosen yet (a pane showing it is left alone). */
export function clearExplanation(pane) {
  const only = pane.childElementCount === 1 ? pane.firstElementChild : null;
  if (only !== null && only.className === 'hint' && pane.childNodes.length === 1) return;
  pane.replaceChildren(element('p', 'hint', '点击或用方向键与回车选择下表中的数值，这里显示它的计算步骤。'));
}
