// SPDX-License-Identifier: MIT
// The rows of the hero's skills in the hero-and-items dialog, made in code
// for the hero chosen: each ability's name, its level stepper, the switch
// of an active or conditional one and the stacks of a stacking one. The
// rows show and read a pick; how far each may go is the caller's to say.
#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "builds/build_skills.h"
#include "hero_items_picks.h"

// One ability's row; `on` and `stacks` are nullptr where it has none.
struct SkillRow {
  const dotacalc::heroes::Skill* skill = nullptr;
  QLabel* name = nullptr;
  QSpinBox* level = nullptr;
  QCheckBox* on = nullptr;
  QSpinBox* stacks = nullptr;
};

// Adds the row of `skill` as row `at` of `grid`, its widgets named after
// the ability's key: Dragon Blood gives the label "Dragon Blood" and the
// stepper SkillLevel_dragon_knight_dragon_blood showing "0 / 4"; Elder
// Dragon Form also the switch SkillOn_dragon_knight_elder_dragon_form.
SkillRow AddSkillRow(QGridLayout& grid, int at, const dotacalc::heroes::Skill& skill);

// Shows `pick` in `row` with its steppers held to `levels` and `stacks`,
// and the switch enabled where `switchable`, firing none of their signals.
void ShowSkillRow(const SkillRow& row, const dotacalc::builds::TSkillPick& pick,
                  SkillStepRange levels, bool switchable, SkillStepRange stacks);

// The pick `row` shows: the stepper's level, the switch, the stacks.
dotacalc::builds::TSkillPick ReadSkillRow(const SkillRow& row);

// Removes every row of `grid`, deleting their widgets.
void RemoveSkillRows(QGridLayout& grid);
