// SPDX-License-Identifier: MIT
// The fight panel FightLines: the lines the core's fightLines() writes, one
// element a line; a figure's line is a button that asks for its
// explanation. Nothing here writes a number.

/**
 * Fills `panel` with `lines` ([{text, key}]); choosing a line with a key
 * (a click, Enter or Space) calls `onFigure(key)`.
 */
export function showFight(panel, lines, onFigure) {
  panel.replaceChildren(...lines.map(({ text, key }) => {
    const line = document.createElement('div');
    line.textContent = text;
    if (key !== '') {
      line.dataset.figure = key;
      line.tabIndex = 0;
      line.setAttribute('role', 'button');
      line.addEventListener('click', () => onFigure(key));
      line.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        onFigure(key);
      });
    }
    return line;
  }));
}
