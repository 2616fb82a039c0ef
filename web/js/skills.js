// SPDX-License-Identifier: MIT
// The chosen hero's skills under the hero picker: a level stepper for each
// ability and Attribute Bonus, a switch for an active or conditional one, a
// stack count for a stacking one, the points the level leaves and the notes
// on what a skill gives that no box holds. Which moves are allowed and what
// the skills give are the core's (the module's skillSteppers and
// changeSkill); the page only shows them and keeps the skills' texts. The
// rows are made once for a hero and written in place after each move, so
// that a step costs no more than the texts and states it changes.

const byId = (id) => document.getElementById(id);

// A button of a stepper, "−" or "+", named for a screen reader.
function stepButton(text, label, onClick) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.setAttribute('aria-label', label);
  button.addEventListener('click', onClick);
  return button;
}

// Sets `element.textContent` to `text` where it differs: an unchanged text
// is left alone, so the browser has nothing to lay out again for it.
function writeText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// True when two skills of the core's panel need rows of the same shape: the
// same ability, learnable or levelled with another, with or without a
// switch and a stack count.
function sameShape(shown, skill) {
  return shown.name === skill.name && shown.learnable === skill.learnable &&
    shown.hasSwitch === skill.hasSwitch && shown.hasStacks === skill.hasStacks;
}

/**
 * One ability's row (element, a div.skill): its name, its stepper (or the
 * ability it is levelled with), its switch, its stack count and its notes,
 * made for the shape of `skill` and written by show(skill) after each move.
 * `change(kind, value)` asks for a move of this row's ability and returns
 * true when the core took it.
 */
class SkillRow {
  constructor(skill, change) {
    this.skill = skill;
    this.notes = [];
    this.element = document.createElement('div');
    this.element.className = 'skill';
    this.element.dataset.skill = skill.name;
    this.name = document.createElement('span');
    this.name.className = 'skill-name';
    this.element.append(this.name);
    if (skill.learnable) {
      this.level = document.createElement('output');
      this.lower = stepButton('−', '', () => change('level', this.skill.level - 1));
      this.raise = stepButton('+', '', () => change('level', this.skill.level + 1));
      this.element.append(this.lower, this.level, this.raise);
    } else {
      this.level = document.createElement('span');
      this.element.append(this.level);
    }
    this.level.className = 'skill-level';
    if (skill.hasSwitch) this.element.append(this.makeSwitch(change));
    if (skill.hasStacks) this.element.append(this.makeStacks(change));
  }

  makeSwitch(change) {
    const label = document.createElement('label');
    this.on = document.createElement('input');
    this.on.type = 'checkbox';
    this.on.className = 'skill-on';
    this.on.addEventListener('change', () => change('on', this.on.checked ? 1 : 0));
    label.append(this.on, '生效');
    return label;
  }

  makeStacks(change) {
    const label = document.createElement('label');
    this.stacks = document.createElement('input');
    this.stacks.type = 'number';
    this.stacks.className = 'skill-stacks';
    this.stacks.min = '0';
    this.stacks.addEventListener('change', () => {
      const value = Number(this.stacks.value);
      if (!Number.isInteger(value) || !change('stacks', value)) {
        this.stacks.value = String(this.skill.stacks);
      }
    });
    label.append('层数', this.stacks);
    return label;
  }

  /**
   * Writes `skill` (the core's entry for this row's ability, of the same
   * shape) into the row. Dragon Blood raised to 4 at level 7 shows "4/4"
   * with "+" disabled.
   */
  show(skill) {
    this.skill = skill;
    writeText(this.name, skill.nameEn);
    if (skill.learnable) {
      writeText(this.level, `${skill.level}/${skill.maxLevel}`);
      this.lower.setAttribute('aria-label', `${skill.nameEn}降一级`);
      this.raise.setAttribute('aria-label', `${skill.nameEn}升一级`);
      this.lower.disabled = !skill.canLower;
      this.raise.disabled = !skill.canRaise;
    } else {
      writeText(this.level, `随${skill.levelledWith}升级`);
    }
    if (skill.hasSwitch) {
      this.on.checked = skill.on;
      this.on.disabled = !skill.canSwitch;
    }
    if (skill.hasStacks) {
      this.stacks.max = String(skill.maxStacks);
      this.stacks.value = String(skill.stacks);
      this.stacks.disabled = !skill.canAddStack && !skill.canRemoveStack;
      this.stacks.setAttribute('aria-label', `${skill.nameEn}层数`);
    }
    this.showNotes(skill.notes);
  }

  // The notes at the row's end, one paragraph each, made again only when
  // their texts changed.
  showNotes(notes) {
    if (notes.length === this.notes.length &&
        notes.every((note, i) => note === this.notes[i].textContent)) return;
    for (const line of this.notes) line.remove();
    this.notes = notes.map((note) => {
      const line = document.createElement('p');
      line.className = 'skill-note';
      line.textContent = note;
      return line;
    });
    this.element.append(...this.notes);
  }
}

/**
 * The skills panel (Skills). `onChange` is called after the player changed
 * a skill, with the skills' texts kept in `texts`. Example: Dragon Knight at
 * level 16, "+" of Dragon Blood pressed four times leaves texts
 * ["dragon_blood:4"].
 */
export class SkillPanel {
  constructor(core, { onChange }) {
    this.core = core;
    this.onChange = onChange;
    this.texts = [];
    this.heroKey = null;
    this.level = core.minLevel;
    this.broken = '';
    // The rows shown, one SkillRow per ability of the hero they were made for.
    this.rows = [];
    this.rowsHero = null;
    // A phone's screen shows the skills folded under the picker.
    const panel = byId('Skills');
    panel.open = !window.matchMedia('(max-width: 760px)').matches;
  }

  /**
   * Shows the skills of `heroKey` (null for none) at `level` with `texts`
   * (as the core writes them); returns true when the rule they break (if
   * any) changed, so that the boxes must take the skills again.
   */
  show(heroKey, level, texts = this.texts) {
    this.heroKey = heroKey;
    this.level = level;
    this.texts = heroKey === null ? [] : texts;
    const panel = heroKey === null ? null : this.core.skillSteppers(heroKey, level, this.texts);
    byId('Skills').hidden = panel === null;
    const before = this.broken;
    this.broken = panel?.broken ?? '';
    if (panel === null) {
      this.showRows(null, []);
      return before !== '';
    }
    this.texts = panel.texts;
    writeText(byId('SkillPoints'), panel.pointsCaption);
    const rule = byId('SkillRule');
    rule.hidden = panel.broken === '';
    writeText(rule, panel.broken === '' ? '' : `技能加点不合规，未计入：${panel.broken}`);
    this.showRows(heroKey, panel.skills);
    return before !== this.broken;
  }

  // The rows of `skills` for `heroKey`: the shown rows written in place when
  // they are that hero's, made afresh otherwise.
  showRows(heroKey, skills) {
    const fits = heroKey === this.rowsHero && skills.length === this.rows.length &&
      skills.every((skill, i) => sameShape(this.rows[i].skill, skill));
    if (!fits) {
      this.rowsHero = heroKey;
      this.rows = skills.map((skill) => new SkillRow(skill,
        (kind, value) => this.change(skill.name, kind, value)));
      byId('SkillList').replaceChildren(...this.rows.map((row) => row.element));
    }
    skills.forEach((skill, i) => this.rows[i].show(skill));
  }

  // One move of the ability named `name`, if the core allows it; true when
  // it did.
  change(name, kind, value) {
    const texts = this.core.changeSkill(this.heroKey, this.level, this.texts, name, kind, value);
    if (texts === null) return false;
    this.show(this.heroKey, this.level, texts);
    this.onChange();
    return true;
  }
}
