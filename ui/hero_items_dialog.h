// SPDX-License-Identifier: MIT
// The dialog "英雄与物品": pick a hero from the game's heroes, searched by
// any of its names and grouped by primary attribute, up to six items, each
// slot searched as the player types, and the chosen hero's skills at the
// window's level; it shows what the report cannot show about them. Its
// fixed layout comes from hero_items_dialog.ui, the skill rows from
// skill_rows.h.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "core/hero_inputs.h"
#include "hero_items_picks.h"
#include "skill_rows.h"
#include "ui_hero_items_dialog.h"

class QComboBox;
class QTreeWidgetItem;

// Opened by the window's "英雄与物品…" button with the picks it last
// accepted. 确定 is enabled while every slot's text reads (ReadItemSlot);
// picks() is then what the window writes. Example: type "pudge" in
// HeroSearch and "bracer" in ItemSlot1: Pudge is selected, picks() is
// {Pudge, {Bracer, none, none, none, none, none}} and NotesView says that
// nothing is left out of the report. Each skill's stepper, switch and
// stacks go only as far as keeps the skills whole at `level` (the build
// library says how far); choosing another hero starts its skills unlearned.
class HeroItemsDialog : public QDialog, private Ui::HeroItemsDialog {
  Q_OBJECT

 public:
  // `windowPrimary` is the primary attribute in force in the window: Power
  // Treads without an attribute takes it while no hero is picked. `level`
  // is the window's level, at which the skills are learned.
  HeroItemsDialog(const HeroItemsPicks& initial, dotacalc::PrimaryAttribute windowPrimary,
                  int32_t level = dotacalc::kMinLevel, QWidget* parent = nullptr);

  // The hero chosen (the one last selected in HeroList, or named by the
  // search alone; a search never unchooses it) and what each slot's text
  // reads as; a slot whose text does not read is empty; the skills set in
  // the rows, none for a hero other than the one they were set for.
  HeroItemsPicks picks() const;

 private slots:
  // Shows the heroes the search text finds (SearchHeroesFor): the closest
  // ones as a "did you mean" when nothing matches, every hero a name of
  // several names; chooses the hero that the text alone names and keeps
  // the chosen one otherwise; an empty text shows every hero.
  void ShowHeroesFound();
  // The player's selection in HeroList chooses its hero.
  void TakeSelectedHero();
  // Enter in the search chooses what the search's Enter chooses (the hero
  // the text names alone, or the one hero listed) before 确定 takes it; an
  // ambiguous name or a "did you mean" chooses none.
  void ChooseOnEnter();
  // Offers the slot's best completions for what was typed in it.
  void OfferItemCompletions(QComboBox* slot, const QString& typed);
  // Shows the skill rows of the chosen hero, the notes, the slots' and the
  // skills' problems and the items' cost, and enables 确定 while every slot
  // reads and the skills keep every rule.
  void ShowPicks();
  // The player changed a skill row: its pick is taken, the others' ranges follow.
  void TakeSkillRows();

 private:
  // One group row for each primary attribute, "力量" first, each hero under
  // its own with both Chinese names and the English one.
  void FillHeroList();
  // A double click on a hero row (not a group row) accepts, as 确定 would.
  void AcceptIfHero(QTreeWidgetItem* row);
  // An empty entry, then every ItemSlotText; the completer offers
  // ItemSlotTextsFor what is typed.
  void PrepareSlot(QComboBox* slot);
  // Selects `hero`'s row and brings it into view, or selects nothing for
  // nullptr or a hidden row; the chosen hero stays as it is.
  void Select(const dotacalc::heroes::Hero* hero);
  // The hero of the selected row, or nullptr (no row, or a hidden one).
  const dotacalc::heroes::Hero* SelectedHero() const;
  // "物品2：找不到物品“yasa”，您是不是要找：yasha？" for each slot whose text
  // does not read, in slot order.
  QStringList SlotProblems() const;
  // Makes the rows of the chosen hero's skills when the hero has changed,
  // its skills unlearned, and puts them in the tab order after the slots.
  void MakeSkillRows();
  // Shows each row's pick, its ranges at the level, and the points left.
  void ShowSkillRows();

  dotacalc::PrimaryAttribute windowPrimary_;
  const dotacalc::heroes::Hero* chosenHero_ = nullptr;
  // True while the dialog itself changes the selection, which chooses no hero.
  bool selecting_ = false;
  // Why the search chose no hero ("did you mean", several heroes), or empty.
  QString heroSearchNote_;
  // heroRows_[i] is the row of Heroes()[i].
  std::vector<QTreeWidgetItem*> heroRows_;
  std::array<QComboBox*, dotacalc::heroes::kMaxItems> slots_{};
  int32_t level_;
  // The hero the rows and skills_ are of.
  const dotacalc::heroes::Hero* skillsHero_ = nullptr;
  bool rowsMade_ = false;
  dotacalc::builds::TBuildSkills skills_;
  std::vector<SkillRow> skillRows_;
};
