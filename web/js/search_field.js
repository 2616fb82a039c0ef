// SPDX-License-Identifier: MIT
// A text field that searches as one types, with its list of choices (an
// ARIA combobox): the list shows what the search gives, best match first,
// under group headings, with the search's note above it ("did you mean",
// a name of several); the arrow keys move through it, Enter chooses what
// the search chooses or the row moved to, a click chooses its row, Escape
// or leaving the field puts the chosen entry's text back. The search itself
// is the caller's (the library's, through the module); nothing here ranks
// names.

/**
 * Makes `wanted` the children of `parent`, in that order, moving only the
 * ones out of place: a row that stays where it was keeps its style and
 * layout from the key press before, which a key press that narrows the list
 * makes the most of. Example: children [a, b, c] and wanted [a, c] remove
 * b and leave a and c alone.
 */
function arrangeChildren(parent, wanted) {
  const kept = new Set(wanted);
  for (const child of [...parent.children]) {
    if (!kept.has(child)) child.remove();
  }
  let next = parent.firstElementChild;
  for (const node of wanted) {
    if (node === next) next = next.nextElementSibling;
    else parent.insertBefore(node, next);
  }
}

/**
 * A search field over `entries`, each {label, detail, group, chosenText}:
 * the list shows `label` and, fainter, `detail`; after a choice the field
 * holds `chosenText`. `groups` is [{id, name}], the headings in the order
 * the list shows them before anything is typed; once something is typed a
 * group comes where its best match comes. An entry's `group` is one of the
 * ids, or undefined where `groups` is empty. `search(typed)` gives
 * {indexes, chosen, note}: the indexes of the entries to list, best first,
 * the index Enter chooses (-1 for none: an ambiguous name, a "did you
 * mean", several found) and a note shown above the list ("" for none).
 * `onChoose(index)` is called after the player chose entry `index`, or null
 * for an emptied field. Example: with heroes grouped by attribute and the
 * library's hero search, typing "lina" lists Lina under 智力, first; Enter
 * chooses her and the field reads her chosenText, "莉娜（秀逗魔导士） Lina";
 * typing "BM" lists Juggernaut and Beastmaster, and Enter chooses neither
 * until an arrow key moves to one.
 */
export class SearchField {
  constructor({ input, list, entries, groups = [], search, onChoose }) {
    this.input = input;
    this.list = list;
    this.entries = entries;
    this.groups = groups.length > 0 ? groups : [{ id: undefined, name: '' }];
    this.search = search;
    this.onChoose = onChoose;
    this.chosen = null;
    this.shown = [];
    this.active = -1;
    this.rows = null;
    this.groupBoxes = null;
    this.connect();
  }

  /** The chosen entry's index, or null. */
  chosenIndex() {
    return this.chosen;
  }

  /** Shows `index` (or null) as chosen without telling onChoose, as a link sets it. */
  setChosen(index) {
    this.chosen = index;
    this.input.value = index === null ? '' : this.entries[index].chosenText;
  }

  /**
   * Lists the matches of `typed` (every entry for ""), the one the search
   * chooses active, none where it chooses none. This is the whole answer to
   * a key press.
   */
  showMatches(typed) {
    this.buildRows();
    this.activate(-1);
    const answer = this.search(typed);
    const members = new Map();
    for (const index of answer.indexes) {
      const group = this.entries[index].group;
      if (!members.has(group)) members.set(group, []);
      members.get(group).push(index);
    }
    const order = typed === '' ? this.groups.map((group) => group.id) : [...members.keys()];
    const boxes = [];
    this.shown = [];
    for (const id of order.filter((group) => members.has(group))) {
      const { box, heading } = this.groupBoxes.get(id);
      arrangeChildren(box, [...heading, ...members.get(id).map((index) => this.rows[index])]);
      boxes.push(box);
      this.shown.push(...members.get(id));
    }
    this.note.textContent = answer.note;
    const noted = answer.note !== '' && boxes.length > 0 ? [this.note] : [];
    // A screen reader reads the note with the field.
    if (noted.length > 0) this.input.setAttribute('aria-describedby', this.note.id);
    else this.input.removeAttribute('aria-describedby');
    arrangeChildren(this.list, boxes.length > 0 ? [...noted, ...boxes] : [this.noMatch]);
    // The stylesheet sizes the list by its lines: the note, headings and
    // rows, or the one line that says nothing matches.
    const lines = boxes.reduce((count, box) => count + box.childElementCount, noted.length);
    this.list.style.setProperty('--lines', String(Math.max(1, lines)));
    this.open();
    this.activate(this.shown.indexOf(answer.chosen));
  }

  // The rows and group boxes are made at the first search and reused.
  buildRows() {
    if (this.rows !== null) return;
    this.rows = this.entries.map((entry, index) => {
      const row = document.createElement('div');
      row.id = `${this.list.id}-${index}`;
      row.className = 'choice';
      row.setAttribute('role', 'option');
      row.dataset.index = String(index);
      const label = document.createElement('span');
      label.textContent = entry.label;
      const detail = document.createElement('span');
      detail.className = 'detail';
      detail.textContent = entry.detail;
      row.append(label, detail);
      return row;
    });
    this.groupBoxes = new Map(this.groups.map((group, i) => {
      const box = document.createElement('div');
      box.setAttribute('role', 'group');
      const heading = [];
      if (group.name !== '') {
        const name = document.createElement('div');
        name.className = 'group-name';
        name.id = `${this.list.id}-group-${i}`;
        name.setAttribute('role', 'presentation');
        name.textContent = group.name;
        box.setAttribute('aria-labelledby', name.id);
        heading.push(name);
      }
      return [group.id, { box, heading }];
    }));
    this.noMatch = document.createElement('div');
    this.noMatch.className = 'no-match';
    this.noMatch.textContent = '没有匹配的名称';
    this.note = document.createElement('div');
    this.note.id = `${this.list.id}-note`;
    this.note.className = 'no-match search-note';
    this.note.setAttribute('role', 'presentation');
  }

  open() {
    this.list.hidden = false;
    this.input.setAttribute('aria-expanded', 'true');
  }

  close() {
    this.list.hidden = true;
    this.input.setAttribute('aria-expanded', 'false');
    this.input.removeAttribute('aria-activedescendant');
  }

  // Marks the shown entry at `position` as the one Enter chooses.
  activate(position) {
    if (this.active >= 0 && this.active < this.shown.length) {
      this.rows[this.shown[this.active]].removeAttribute('aria-selected');
    }
    this.active = position;
    if (position < 0) {
      this.input.removeAttribute('aria-activedescendant');
      return;
    }
    const row = this.rows[this.shown[position]];
    row.setAttribute('aria-selected', 'true');
    this.input.setAttribute('aria-activedescendant', row.id);
  }

  move(step) {
    if (this.list.hidden) {
      this.showMatches(this.input.value);
      return;
    }
    if (this.shown.length === 0) return;
    // From no active row, down goes to the first and up to the last.
    const from = this.active >= 0 ? this.active : (step > 0 ? -1 : 0);
    this.activate((from + step + this.shown.length) % this.shown.length);
    this.rows[this.shown[this.active]].scrollIntoView({ block: 'nearest' });
  }

  choose(index) {
    this.setChosen(index);
    this.close();
    this.onChoose(index);
  }

  // Leaving the field or Escape: an emptied field empties the choice, any
  // other text gives way to the chosen entry's.
  restore() {
    this.close();
    if (this.input.value.trim() === '' && this.chosen !== null) this.choose(null);
    else this.setChosen(this.chosen);
  }

  onKey(event) {
    const keys = {
      ArrowDown: () => this.move(1),
      ArrowUp: () => this.move(-1),
      Enter: () => {
        if (this.input.value.trim() === '') this.choose(null);
        else if (!this.list.hidden && this.active >= 0) this.choose(this.shown[this.active]);
      },
      Escape: () => this.restore(),
    };
    if (!(event.key in keys)) return;
    event.preventDefault();
    keys[event.key]();
  }

  connect() {
    this.close();
    this.input.setAttribute('role', 'combobox');
    this.input.setAttribute('aria-controls', this.list.id);
    this.input.setAttribute('aria-autocomplete', 'list');
    this.input.autocomplete = 'off';
    this.input.spellcheck = false;
    this.list.setAttribute('role', 'listbox');
    // Entering the field selects its text, so that typing replaces the
    // chosen name; the mouse button's release would undo that selection.
    let keepSelection = false;
    this.input.addEventListener('focus', () => {
      this.input.select();
      keepSelection = true;
      this.showMatches('');
    });
    this.input.addEventListener('mouseup', (event) => {
      if (keepSelection) event.preventDefault();
      keepSelection = false;
    });
    this.input.addEventListener('keydown', () => { keepSelection = false; });
    this.input.addEventListener('input', () => this.showMatches(this.input.value));
    this.input.addEventListener('keydown', (event) => this.onKey(event));
    this.input.addEventListener('blur', () => this.restore());
    // A press on the list keeps the focus in the field, so that the click
    // that follows chooses before the field is left.
    this.list.addEventListener('mousedown', (event) => event.preventDefault());
    this.list.addEventListener('click', (event) => {
      const row = event.target.closest('[role="option"]');
      if (row) this.choose(Number(row.dataset.index));
    });
  }
}
