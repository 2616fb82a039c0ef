// SPDX-License-Identifier: MIT
// The chosen hero's skills under the hero picker: a level stepper for each
// ability and Attribute Bonus, a switch for an active or conditional one, a
// stack count for a stacking one, the points the level leaves and the notes
// on what a skill gives that no box holds. Which moves are allowed and what
// the skills give are the core's (the module's skillSteppers and
// changeSkill); the page only shows them and keeps the skills' texts.

const byId = (id) => document.getElementById(id);

// A button of a stepper, "−" or "+", named for a screen reader.
function stepButton(text, label, enabled, onClick) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.setAttribute('aria-label', label);
  button.disabled = !enabled;
  button.addEventListener('click', onClick);
  return button;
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
      byId('SkillList').replaceChildren();
      return before !== '';
    }
    this.texts = panel.texts;
    byId('SkillPoints').textContent = panel.pointsCaption;
    const rule = byId('SkillRule');
    rule.hidden = panel.broken === '';
    rule.textContent = panel.broken === '' ? '' : `技能加点不合规，未计入：${panel.broken}`;
    byId('SkillList').replaceChildren(...panel.skills.map((skill) => this.row(skill)));
    return before !== this.broken;
  }

  // One ability's row: its name, its stepper (or the ability it is levelled
  // with), its switch, its stack count and its notes.
  row(skill) {
    const row = document.createElement('div');
    row.className = 'skill';
    row.dataset.skill = skill.name;
    const name = document.createElement('span');
    name.className = 'skill-name';
    name.textContent = skill.nameEn;
    row.append(name);
    if (skill.learnable) {
      const level = document.createElement('output');
      level.className = 'skill-level';
      level.textContent = `${skill.level}/${skill.maxLevel}`;
      row.append(
        stepButton('−', `${skill.nameEn}降一级`, skill.canLower,
          () => this.change(skill, 'level', skill.level - 1)),
        level,
        stepButton('+', `${skill.nameEn}升一级`, skill.canRaise,
          () => this.change(skill, 'level', skill.level + 1)));
    } else {
      const follows = document.createElement('span');
      follows.className = 'skill-level';
      follows.textContent = `随${skill.levelledWith}升级`;
      row.append(follows);
    }
    if (skill.hasSwitch) row.append(this.switchOf(skill));
    if (skill.hasStacks) row.append(this.stacksOf(skill));
    for (const note of skill.notes) {
      const line = document.createElement('p');
      line.className = 'skill-note';
      line.textContent = note;
      row.append(line);
    }
    return row;
  }

  switchOf(skill) {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.className = 'skill-on';
    box.checked = skill.on;
    box.disabled = !skill.canSwitch;
    box.addEventListener('change', () => this.change(skill, 'on', box.checked ? 1 : 0));
    label.append(box, '生效');
    return label;
  }

  stacksOf(skill) {
    const label = document.createElement('label');
    const count = document.createElement('input');
    count.type = 'number';
    count.className = 'skill-stacks';
    count.min = '0';
    count.max = String(skill.maxStacks);
    count.value = String(skill.stacks);
    count.disabled = !skill.canAddStack && !skill.canRemoveStack;
    count.setAttribute('aria-label', `${skill.nameEn}层数`);
    count.addEventListener('change', () => {
      const value = Number(count.value);
      if (!Number.isInteger(value) || !this.change(skill, 'stacks', value)) {
        count.value = String(skill.stacks);
      }
    });
    label.append('层数', count);
    return label;
  }

  // One move, if the core allows it; true when it did.
  change(skill, kind, value) {
    const texts = this.core.changeSkill(this.heroKey, this.level, this.texts, skill.name, kind,
      value);
    if (texts === null) return false;
    this.show(this.heroKey, this.level, texts);
    this.onChange();
    return true;
  }
}
