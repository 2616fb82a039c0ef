// SPDX-License-Identifier: MIT
// The hero-and-items dialog: the hero list and its search, the item slots
// and their completions, the skill rows, the notes and the 确定 button's state.
#include "hero_items_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QTreeWidgetItem>

#include <algorithm>

#include "builds/build_caption.h"
#include "heroes/default_game_data.h"
#include "heroes/name_search.h"

namespace heroes = dotacalc::heroes;
using dotacalc::PrimaryAttribute;

namespace {

// The order of the group rows in HeroList.
constexpr std::array<PrimaryAttribute, 3> kAttributeGroups = {
    PrimaryAttribute::Strength, PrimaryAttribute::Agility, PrimaryAttribute::Intelligence};

QString FromUtf8(std::string_view text) {
  // The length is passed, so the text needs no terminating null.
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The texts as the widgets take them.
QStringList FromUtf8(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << FromUtf8(text);
  return list;
}

// The index of `hero` in Heroes(): 0 for Anti-Mage.
size_t IndexOf(const heroes::Hero& hero) {
  // Pointer arithmetic: valid only for a hero held in DefaultGameData().Heroes().
  return size_t(&hero - heroes::DefaultGameData().Heroes().data());
}

}  // namespace

// Order matters: heroRows_ must be filled before Select, and the slots' initial entries are set
// before the signals are connected, so none of this runs ShowPicks until the single call at the
// end.
HeroItemsDialog::HeroItemsDialog(const HeroItemsPicks& initial, PrimaryAttribute windowPrimary,
                                 int32_t level, QWidget* parent)
    : QDialog(parent), windowPrimary_(windowPrimary), chosenHero_(initial.hero), level_(level) {
  setupUi(this);
  slots_ = {ItemSlot1, ItemSlot2, ItemSlot3, ItemSlot4, ItemSlot5, ItemSlot6};
  const heroes::GameDataVersion& version = heroes::DefaultGameData().Version();
  DataSourceLabel->setText(QStringLiteral("英雄：") + FromUtf8(version.heroes) +
                           QStringLiteral("　物品：") + FromUtf8(version.items));
  FillHeroList();
  Select(initial.hero);
  for (size_t n = 0; n < slots_.size(); ++n) {
    PrepareSlot(slots_[n]);
    const std::optional<heroes::ItemChoice>& slot = initial.itemSlots[n];
    // A choice whose text is not among the entries gives findText's -1, which leaves no entry
    // current; no choice gives entry 0, the empty one.
    slots_[n]->setCurrentIndex(slot ? slots_[n]->findText(FromUtf8(ItemSlotText(*slot))) : 0);
  }
  connect(HeroSearch, &QLineEdit::textChanged, this, &HeroItemsDialog::ShowHeroesFound);
  connect(HeroSearch, &QLineEdit::returnPressed, this, &HeroItemsDialog::ChooseOnEnter);
  connect(HeroList, &QTreeWidget::itemSelectionChanged, this, &HeroItemsDialog::TakeSelectedHero);
  connect(HeroList, &QTreeWidget::itemDoubleClicked, this, &HeroItemsDialog::AcceptIfHero);
  for (QComboBox* slot : slots_) {
    // textEdited comes only from typing, so entries set by the code offer no completions.
    connect(slot->lineEdit(), &QLineEdit::textEdited, this,
            [this, slot](const QString& typed) { OfferItemCompletions(slot, typed); });
    connect(slot, &QComboBox::editTextChanged, this, &HeroItemsDialog::ShowPicks);
  }
  MakeSkillRows();
  // After MakeSkillRows, which empties skills_; skillsHero_ is now the initial hero, so the
  // initial skills are kept.
  skills_ = initial.skills;
  ShowPicks();
  HeroSearch->setFocus();
}

HeroItemsPicks HeroItemsDialog::picks() const {
  HeroItemsPicks picks;
  picks.hero = chosenHero_;
  for (size_t n = 0; n < slots_.size(); ++n) {
    // A slot whose text does not read gives no choice.
    picks.itemSlots[n] = ReadItemSlot(slots_[n]->currentText().toStdString()).choice;
  }
  // Skills are left out when the rows belong to another hero than the one chosen.
  if (chosenHero_ == skillsHero_) picks.skills = skills_;
  return picks;
}

void HeroItemsDialog::FillHeroList() {
  const std::vector<heroes::Hero>& all = heroes::DefaultGameData().Heroes();
  // One entry per hero, filled with its row below.
  heroRows_.assign(all.size(), nullptr);
  for (PrimaryAttribute attribute : kAttributeGroups) {
    auto* group =
        new QTreeWidgetItem(HeroList, {FromUtf8(dotacalc::builds::AttributeName(attribute))});
    // Group rows are enabled but not selectable, so only hero rows can be selected.
    group->setFlags(Qt::ItemIsEnabled);
    group->setFirstColumnSpanned(true);
    for (const heroes::Hero& hero : all) {
      if (hero.primary != attribute) continue;
      auto* row = new QTreeWidgetItem(
          group, {FromUtf8(HeroChineseCaption(hero)), FromUtf8(HeroEnglishCaption(hero))});
      // The index in UserRole is what tells a hero row from a group row, which has none.
      row->setData(0, Qt::UserRole, qulonglong(IndexOf(hero)));
      row->setToolTip(0, FromUtf8(HeroRowTip(hero)));
      row->setToolTip(1, FromUtf8(HeroRowTip(hero)));
      heroRows_[IndexOf(hero)] = row;
    }
  }
  // Expanded first, so the hero rows' texts count when the columns are sized.
  HeroList->expandAll();
  HeroList->resizeColumnToContents(0);
  HeroList->resizeColumnToContents(1);
  // Wide enough for both names of every hero without scrolling sideways.
  HeroList->setMinimumWidth(HeroList->columnWidth(0) + HeroList->columnWidth(1) +
                            2 * HeroList->frameWidth() +
                            HeroList->verticalScrollBar()->sizeHint().width());
}

void HeroItemsDialog::PrepareSlot(QComboBox* slot) {
  // Entry 0 is empty and stands for no item.
  slot->addItem(QString());
  for (const heroes::ItemChoice& choice : ItemSlotChoices()) {
    slot->addItem(FromUtf8(ItemSlotText(choice)));
  }
  // The model starts empty and is filled as the player types; both belong to the slot. Unfiltered
  // popup shows the list as given, without Qt's own prefix filtering.
  auto* completer = new QCompleter(new QStringListModel(slot), slot);
  completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer->setMaxVisibleItems(12);
  slot->setCompleter(completer);
}

void HeroItemsDialog::OfferItemCompletions(QComboBox* slot, const QString& typed) {
  // PrepareSlot installed a QStringListModel, which makes this cast hold.
  auto* offered = static_cast<QStringListModel*>(slot->completer()->model());
  offered->setStringList(
      typed.trimmed().isEmpty() ? QStringList() : FromUtf8(ItemSlotTextsFor(typed.toStdString())));
}

void HeroItemsDialog::ShowHeroesFound() {
  const QString typed = HeroSearch->text().trimmed();
  const heroes::TGameData& data = heroes::DefaultGameData();
  const HeroSearchShown shown = SearchHeroesFor(typed.toStdString());
  const std::vector<const heroes::Hero*>& found = shown.search.entries;
  // Hiding the selected row may drop the selection, which chooses nothing.
  selecting_ = true;
  for (size_t i = 0; i < heroRows_.size(); ++i) {
    // Heroes are matched by pointer against the entries found; an empty text shows every row.
    const bool visible =
        typed.isEmpty() || std::find(found.begin(), found.end(), &data.Heroes()[i]) != found.end();
    heroRows_[i]->setHidden(!visible);
  }
  for (int g = 0; g < HeroList->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = HeroList->topLevelItem(g);
    bool anyShown = false;
    // A group stays shown while at least one of its heroes is.
    for (int c = 0; c < group->childCount(); ++c) anyShown |= !group->child(c)->isHidden();
    group->setHidden(!anyShown);
  }
  selecting_ = false;
  heroSearchNote_ = FromUtf8(shown.note);
  // Only a hero that the text alone names is chosen; otherwise the chosen hero stays, and Select
  // reselects it or, when its row is hidden, selects nothing.
  if (shown.search.named.size() == 1) chosenHero_ = shown.search.named.front();
  Select(chosenHero_);
  ShowPicks();
}

void HeroItemsDialog::ChooseOnEnter() {
  const heroes::Hero* chosen = SearchHeroesFor(HeroSearch->text().toStdString()).search.chosen;
  // A text that chooses none keeps the chosen hero.
  if (chosen == nullptr) return;
  chosenHero_ = chosen;
  Select(chosen);
  ShowPicks();
}

void HeroItemsDialog::TakeSelectedHero() {
  // While the dialog changes the selection itself, chosenHero_ stays; ShowPicks still runs.
  if (!selecting_) chosenHero_ = SelectedHero();
  ShowPicks();
}

void HeroItemsDialog::Select(const heroes::Hero* hero) {
  selecting_ = true;
  QTreeWidgetItem* row = hero != nullptr ? heroRows_[IndexOf(*hero)] : nullptr;
  // A hidden row is never selected, so a hero may stay chosen with nothing selected.
  if (row == nullptr || row->isHidden()) {
    HeroList->clearSelection();
    HeroList->setCurrentItem(nullptr);
  } else {
    HeroList->setCurrentItem(row);
    HeroList->scrollToItem(row);
  }
  selecting_ = false;
}

const heroes::Hero* HeroItemsDialog::SelectedHero() const {
  const QList<QTreeWidgetItem*> selected = HeroList->selectedItems();
  if (selected.isEmpty() || selected.front()->isHidden()) return nullptr;
  const QVariant index = selected.front()->data(0, Qt::UserRole);
  // A group row carries no index and gives nullptr.
  return index.isValid() ? &heroes::DefaultGameData().Heroes()[index.toULongLong()] : nullptr;
}

void HeroItemsDialog::AcceptIfHero(QTreeWidgetItem* row) {
  // A double click cannot accept while 确定 is disabled.
  if (row->data(0, Qt::UserRole).isValid() && OkButton->isEnabled()) accept();
}

QStringList HeroItemsDialog::SlotProblems() const {
  QStringList problems;
  for (size_t n = 0; n < slots_.size(); ++n) {
    const ItemSlotReading reading = ReadItemSlot(slots_[n]->currentText().toStdString());
    if (!reading.Reads()) {
      // Slots are numbered from 1 in the text: slot index 1 reads "物品2：".
      problems << QStringLiteral("物品%1：").arg(n + 1) + FromUtf8(reading.problem);
    }
  }
  return problems;
}

void HeroItemsDialog::MakeSkillRows() {
  // The rows are rebuilt only when the hero changes; the first call always builds, even when both
  // heroes are still nullptr.
  if (rowsMade_ && chosenHero_ == skillsHero_) return;
  rowsMade_ = true;
  RemoveSkillRows(*SkillRowsLayout);
  skillRows_.clear();
  skills_ = {};
  skillsHero_ = chosenHero_;
  // Picks holding only the hero, so that items play no part in which skills the hero has.
  HeroItemsPicks hero;
  hero.hero = chosenHero_;
  // The tab chain runs from ItemSlot6 through each row's controls in row order and ends at
  // OkButton.
  QWidget* before = ItemSlot6;
  for (const heroes::Skill* skill : PickedHeroSkills(hero)) {
    const SkillRow row = AddSkillRow(*SkillRowsLayout, int(skillRows_.size()), *skill);
    for (QWidget* control : {static_cast<QWidget*>(row.level), static_cast<QWidget*>(row.on),
                             static_cast<QWidget*>(row.stacks)}) {
      // A row may lack its switch or its stacks; the level stepper is connected without a check.
      if (control == nullptr) continue;
      setTabOrder(before, control);
      before = control;
    }
    connect(row.level, &QSpinBox::valueChanged, this, &HeroItemsDialog::TakeSkillRows);
    if (row.on != nullptr)
      connect(row.on, &QCheckBox::toggled, this, &HeroItemsDialog::TakeSkillRows);
    if (row.stacks != nullptr) {
      connect(row.stacks, &QSpinBox::valueChanged, this, &HeroItemsDialog::TakeSkillRows);
    }
    skillRows_.push_back(row);
  }
  setTabOrder(before, OkButton);
}

void HeroItemsDialog::TakeSkillRows() {
  // Every row is read again, not only the one that changed.
  for (const SkillRow& row : skillRows_) skills_.PickOf(*row.skill) = ReadSkillRow(row);
  ShowPicks();
}

void HeroItemsDialog::ShowSkillRows() {
  const HeroItemsPicks now = picks();
  for (const SkillRow& row : skillRows_) {
    const dotacalc::builds::TSkillPick* pick = now.skills.Find(*row.skill);
    const dotacalc::builds::TSkillPick shown =
        pick != nullptr ? *pick : dotacalc::builds::TSkillPick{row.skill};
    ShowSkillRow(row, shown, LegalSkillLevels(now, level_, *row.skill),
                 SkillSwitchAllowed(now, level_, *row.skill, !shown.on),
                 LegalSkillStacks(now, level_, *row.skill));
  }
  SkillPointsLabel->setText(
      now.hero == nullptr
          ? QStringLiteral("未选英雄：没有技能。")
          : QStringLiteral("等级%1：剩余技能点 %2").arg(level_).arg(SkillPointsLeft(now, level_)));
}

void HeroItemsDialog::ShowPicks() {
  // The rows come first, so that skills_ belongs to the chosen hero before picks() is read.
  MakeSkillRows();
  ShowSkillRows();
  QStringList problems = SlotProblems();
  const HeroItemsPicks now = picks();
  if (const std::optional<std::string> broken = BrokenPickedSkillRule(now, level_)) {
    problems << QStringLiteral("技能：") + FromUtf8(*broken);
  }
  // Only slot and skill problems disable 确定; notes do not.
  OkButton->setEnabled(problems.isEmpty());
  QStringList lines = problems;
  if (!heroSearchNote_.isEmpty()) lines << heroSearchNote_;
  if (now.hero == nullptr) {
    lines << QStringLiteral("未选英雄：确定只写入物品的加成，英雄的各框和属性不变。");
  } else if (heroRows_[IndexOf(*now.hero)]->isHidden()) {
    lines << QStringLiteral("所选英雄不变：") + FromUtf8(HeroChineseCaption(*now.hero)) + u' ' +
                 FromUtf8(HeroEnglishCaption(*now.hero)) + u'。';
  }
  const std::vector<heroes::ItemChoice> items = now.Items();
  // An item that takes an attribute but has none set takes the primary from PickedPrimary, with
  // the window's attribute when no hero is picked.
  if (std::any_of(items.begin(), items.end(), [](const heroes::ItemChoice& choice) {
        return choice.item->TakesAttribute() && !choice.attribute;
      })) {
    lines << QStringLiteral("动力鞋加在主属性上：") +
                 FromUtf8(dotacalc::builds::AttributeName(PickedPrimary(now, windowPrimary_))) +
                 u'。';
  }
  const QStringList notes = FromUtf8(PickedNotes(now, level_));
  lines += notes;
  // The search note and the lines above do not keep this line away; only problems or the build's
  // notes do.
  if (problems.isEmpty() && notes.isEmpty()) {
    lines << QStringLiteral("所选英雄和物品没有报告未计入的效果。");
  }
  NotesView->setPlainText(lines.join(u'\n'));
  BuildCostLabel->setText(
      QString::fromStdString(dotacalc::builds::BuildCostCaption(PickedBuild(now, windowPrimary_))));
}
