// SPDX-License-Identifier: MIT
// The dialog's skill rows: made, shown and read back.
#include "skill_rows.h"

#include <QLayoutItem>
#include <QSignalBlocker>
#include <QWidget>

namespace heroes = dotacalc::heroes;

namespace {

// Converts using the view's explicit size, so the text need not end in a null character and may
// contain one.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A widget's name for `skill`: "SkillLevel_" and the ability's key.
QString NameFor(const char* what, const heroes::Skill& skill) {
  // The prefix is ASCII and read as Latin-1, and the key is UTF-8. For example, "SkillOn_" with
  // the key "a_b" gives "SkillOn_a_b".
  return QString::fromLatin1(what) + FromUtf8(skill.key);
}

// Shows `value` held to `range` without firing the stepper's signals.
void ShowStepper(QSpinBox& stepper, int32_t value, SkillStepRange range) {
  // The blocker stays in force until the function returns. Neither setRange, which can clamp the
  // old value, nor setValue reaches a connected handler.
  const QSignalBlocker blocked(stepper);
  // The range goes in before the value, so the value is clamped into the new range. With a range
  // of 0 to 4, a value of 6 shows 4.
  stepper.setRange(range.lowest, range.highest);
  stepper.setValue(value);
  // A range of a single value, such as 0 to 0, leaves nothing to pick, so the stepper is disabled.
  stepper.setEnabled(range.lowest < range.highest);
}

}  // namespace

SkillRow AddSkillRow(QGridLayout& grid, int at, const heroes::Skill& skill) {
  SkillRow row;
  // The row keeps a pointer to the caller's skill, and ReadSkillRow reads it back. The skill has
  // to outlive the row.
  row.skill = &skill;
  row.name = new QLabel(FromUtf8(skill.nameEn));
  row.name->setObjectName(NameFor("SkillName_", skill));
  if (!skill.Learnable()) {
    row.name->setToolTip(QStringLiteral("随") + FromUtf8(skill.levelledWith) +
                         QStringLiteral("的等级，不占技能点"));
  }
  row.level = new QSpinBox;
  row.level->setObjectName(NameFor("SkillLevel_", skill));
  // The stepper gets no range here; ShowSkillRow sets it. The suffix follows the value, so a
  // maxLevel of 4 reads "0 / 4".
  row.level->setSuffix(QStringLiteral(" / %1").arg(skill.maxLevel));
  row.name->setBuddy(row.level);
  grid.addWidget(row.name, at, 0);
  grid.addWidget(row.level, at, 1);
  // Columns 2 and 3 are filled only when the skill has a switch or stacks. Otherwise the pointers
  // stay nullptr, which ShowSkillRow and ReadSkillRow check.
  if (skill.HasSwitch()) {
    row.on = new QCheckBox(FromUtf8(SkillSwitchCaption(skill)));
    row.on->setObjectName(NameFor("SkillOn_", skill));
    grid.addWidget(row.on, at, 2);
  }
  if (skill.HasStacks()) {
    row.stacks = new QSpinBox;
    row.stacks->setObjectName(NameFor("SkillStacks_", skill));
    row.stacks->setPrefix(QStringLiteral("层数 "));
    grid.addWidget(row.stacks, at, 3);
  }
  return row;
}

void ShowSkillRow(const SkillRow& row, const dotacalc::builds::TSkillPick& pick,
                  SkillStepRange levels, bool switchable, SkillStepRange stacks) {
  ShowStepper(*row.level, pick.level, levels);
  if (row.on != nullptr) {
    const QSignalBlocker blocked(row.on);
    row.on->setChecked(pick.on);
    row.on->setEnabled(switchable);
  }
  if (row.stacks != nullptr) ShowStepper(*row.stacks, pick.stacks, stacks);
}

dotacalc::builds::TSkillPick ReadSkillRow(const SkillRow& row) {
  // A row without a switch reads as off, and a row without stacks reads as 0 stacks.
  dotacalc::builds::TSkillPick pick{row.skill};
  pick.level = row.level->value();
  pick.on = row.on != nullptr && row.on->isChecked();
  pick.stacks = row.stacks != nullptr ? row.stacks->value() : 0;
  return pick;
}

void RemoveSkillRows(QGridLayout& grid) {
  // Takes the first item until the grid is empty. A spacer item has no widget, and deleting a null
  // pointer does nothing. SkillRow values made for this grid point at deleted widgets afterwards.
  while (QLayoutItem* item = grid.takeAt(0)) {
    delete item->widget();
    delete item;
  }
}
