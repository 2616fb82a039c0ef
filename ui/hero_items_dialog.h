// SPDX-License-Identifier: MIT
// The dialog "英雄与物品": pick a hero from the game's heroes, searched by
// any of its names and grouped by primary attribute, and up to six items,
// each slot searched as the player types; it shows what the report cannot
// show about them. Its layout comes from hero_items_dialog.ui.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "core/hero_inputs.h"
#include "hero_items_picks.h"
#include "ui_hero_items_dialog.h"

class QComboBox;
class QTreeWidgetItem;

// Opened by the window's "英雄与物品…" button with the picks it last
// accepted. 确定 is enabled while every slot's text reads (ReadItemSlot);
// picks() is then what the window writes. Example: type "pudge" in
// HeroSearch and "bracer" in ItemSlot1: Pudge is selected, picks() is
// {Pudge, {Bracer, none, none, none, none, none}} and NotesView says that
// nothing is left out of the report.
class HeroItemsDialog : public QDialog, private Ui::HeroItemsDialog {
  Q_OBJECT

 public:
  // `windowPrimary` is the primary attribute in force in the window: Power
  // Treads without an attribute takes it while no hero is picked.
  HeroItemsDialog(const HeroItemsPicks& initial, dotacalc::PrimaryAttribute windowPrimary,
                  QWidget* parent = nullptr);

  // The hero chosen (the one last selected in HeroList, or named by the
  // search alone; a search never unchooses it) and what each slot's text
  // reads as; a slot whose text does not read is empty.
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
  // Shows the notes, the slots' problems and the items' cost, and enables 确定
  // while every slot reads.
  void ShowPicks();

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

  dotacalc::PrimaryAttribute windowPrimary_;
  const dotacalc::heroes::Hero* chosenHero_ = nullptr;
  // True while the dialog itself changes the selection, which chooses no hero.
  bool selecting_ = false;
  // Why the search chose no hero ("did you mean", several heroes), or empty.
  QString heroSearchNote_;
  // heroRows_[i] is the row of Heroes()[i].
  std::vector<QTreeWidgetItem*> heroRows_;
  std::array<QComboBox*, dotacalc::heroes::kMaxItems> slots_{};
};
