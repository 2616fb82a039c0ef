// SPDX-License-Identifier: MIT
// The build's boxes, calculation and comparison: the hero's texts and the
// item sums come from the heroes library, the values from RunCalculation,
// the rows and differences from the rows library; nothing is computed here.
#include "builds/build.h"

#include <stdexcept>

namespace dotacalc::builds {
namespace {

// Every sum of items or skills goes through here, so a build without game data throws at this
// point.
const heroes::TGameData& DataOf(const TBuild& build) {
  if (build.data == nullptr) throw std::invalid_argument("a build without its game data");
  return *build.data;
}

// The sums of the build's items, Power Treads left to the primary taking
// the build's.
heroes::ItemBonuses ItemBonusesOf(const TBuild& build, std::string_view separator) {
  return heroes::SumItemBonuses(DataOf(build), build.items, build.primary, separator);
}

// What the build's learned skills add (none without a learned skill).
TSkillBonuses SkillBonusesOf(const TBuild& build) {
  return SumSkillBonuses(DataOf(build), build.hero, build.level, build.skills);
}

// The bonus boxes of the items with the skills' sums added, written with
// `separator`, and Edit28 after them when a skill gives a magic
// resistance: with Dragon Blood 4 and no items, Edit21 "12", Edit25 "5".
std::vector<heroes::BoxText> BonusBoxTexts(const TBuild& build, const TSkillBonuses& skills,
                                           std::string_view separator) {
  // Without a skill box the item sums are written straight in the caller's separator. Otherwise
  // they are written with "." for ExactDecimal::Parse to read back, and only the final sum takes
  // `separator`.
  if (!skills.AnyBox()) return ItemBonusesOf(build, separator).boxes;
  std::vector<heroes::BoxText> boxes = ItemBonusesOf(build, ".").boxes;
  for (heroes::BoxText& box : boxes) {
    const ExactDecimal items = *ExactDecimal::Parse(box.text);
    // The sums are indexed by edit number less one: an item box Edit21 of "3" with a skill sum of
    // 12 there becomes "15".
    box.text = (items + skills.sums[static_cast<size_t>(box.edit) - 1]).Text(separator);
  }
  // Magic resistance from a skill goes in as a box of its own, after the item boxes.
  if (skills.given[kSkillMagicResistEdit - 1]) {
    boxes.push_back(
        {kSkillMagicResistEdit, skills.sums[kSkillMagicResistEdit - 1].Text(separator)});
  }
  return boxes;
}

// Edit8 as a skill in force sets it, or nothing.
std::vector<heroes::BoxText> AttackIntervalText(const TSkillBonuses& skills,
                                                std::string_view separator) {
  // Empty when no skill sets the interval, so callers add nothing.
  if (!skills.attackInterval) return {};
  return {{kAttackIntervalEdit, skills.attackInterval->Text(separator)}};
}

}  // namespace

// Only the game data and the primary are set here; every hero input box, 1 to kHeroInputTextCount,
// is recorded through Type.
TBuild TypedBuild(const heroes::TGameData& data, const THeroInputTexts& texts,
                  PrimaryAttribute primary) {
  TBuild build;
  build.data = &data;
  build.primary = primary;
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) build.Type(edit, texts.Edit(edit));
  return build;
}

std::vector<heroes::BoxText> HeroPickedBoxTexts(const TBuild& build, std::string_view separator) {
  if (build.hero == nullptr) return {};
  return heroes::HeroBoxTexts(*build.hero, separator);
}

std::vector<heroes::BoxText> PickedBoxTexts(const TBuild& build, std::string_view separator) {
  const TSkillBonuses skills = SkillBonusesOf(build);
  std::vector<heroes::BoxText> boxes = HeroPickedBoxTexts(build, separator);
  // Runs at most once: the hero's Edit8 is removed before the skill's is added, so the result
  // holds one Edit8. The order is hero boxes, then the interval, then the bonus boxes.
  for (heroes::BoxText& interval : AttackIntervalText(skills, separator)) {
    std::erase_if(boxes,
                  [](const heroes::BoxText& box) { return box.edit == kAttackIntervalEdit; });
    boxes.push_back(std::move(interval));
  }
  for (heroes::BoxText& box : BonusBoxTexts(build, skills, separator)) {
    boxes.push_back(std::move(box));
  }
  return boxes;
}

// Builds the texts in layers, each written after the one before it: the initial texts in
// `separator`, the hero's boxes, the skill's attack interval, then the bonus boxes.
THeroInputTexts PickedTexts(const TBuild& build, std::string_view separator) {
  THeroInputTexts texts;
  for (const HeroInputField& field : kHeroInputFields) {
    texts.Edit(field.edit) = InitialTextWithSeparator(field, separator);
  }
  const TSkillBonuses skills = SkillBonusesOf(build);
  if (build.hero != nullptr)
    heroes::WriteBoxTexts(heroes::HeroBoxTexts(*build.hero, separator), texts);
  heroes::WriteBoxTexts(AttackIntervalText(skills, separator), texts);
  // With no item and no skill box, the bonus boxes keep their initial texts.
  if (!build.items.empty() || skills.AnyBox()) {
    heroes::WriteBoxTexts(BonusBoxTexts(build, skills, separator), texts);
  }
  return texts;
}

// For each edit the typed text, when there is one, takes the place of the picked one.
THeroInputTexts BoxTexts(const TBuild& build, std::string_view separator) {
  THeroInputTexts texts = PickedTexts(build, separator);
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    if (build.typed[edit - 1]) texts.Edit(edit) = *build.typed[edit - 1];
  }
  return texts;
}

// The hero is noted only when it has notes in at least one language; item notes are summed only
// when the build has items.
TBuildNotes NotesOf(const TBuild& build) {
  TBuildNotes notes;
  if (build.hero != nullptr && !(build.hero->notesEn.empty() && build.hero->notesZh.empty())) {
    notes.hero = build.hero;
  }
  if (!build.items.empty()) notes.items = ItemBonusesOf(build, ".").notedItems;
  const TSkillBonuses skills = SkillBonusesOf(build);
  notes.unfedSkills = skills.unfed;
  notes.skillsNotHeld = skills.notHeld;
  return notes;
}

// All three calculations read BoxTexts, so typed boxes win over picked ones; the overloads differ
// only in what RunCalculation fills besides the sink.
void CalculateBuild(const TBuild& build, std::string_view separator, TReportSink& sink) {
  RunCalculation(BoxTexts(build, separator), build.level, build.primary, separator, sink);
}

void CalculateBuild(const TBuild& build, std::string_view separator, TReportSink& sink,
                    TReportValues& values) {
  RunCalculation(BoxTexts(build, separator), build.level, build.primary, separator, sink, values);
}

void ExplainBuild(const TBuild& build, std::string_view separator, TReportSink& sink,
                  TReportValues& values, TExplanation& explanation) {
  RunCalculation(BoxTexts(build, separator), build.level, build.primary, separator, sink, values,
                 explanation);
}

// Stops at the first failed row; with no rows, false.
bool TBuildRows::AnyFailed() const {
  for (const rows::TLevelRow& row : rows) {
    if (row.failed) return true;
  }
  return false;
}

TBuildRows BuildRows(const TBuild& build, std::string_view separator, rows::TLevelRange levels,
                     rows::TRowSeparator rowSeparator, const rows::TValueColumns& columns) {
  TBuildRows side{BoxTexts(build, separator), {}, {}};
  side.reading = ReadHeroInputs(side.texts, separator);
  // The rows are calculated only when the boxes read; otherwise `rows` stays empty and
  // `reading.failure` tells why.
  if (!side.reading.failure) {
    side.rows = rows::CalculateLevelRows(side.reading, levels, build.primary, separator,
                                         rowSeparator, columns);
  }
  return side;
}

TBuildComparison CompareBuilds(const TBuild& mine, std::string_view mineSeparator,
                               const TBuild& other, std::string_view otherSeparator,
                               rows::TLevelRange levels, const rows::TValueColumns& columns) {
  // Both sides use the same full-stop row separator, whatever decimal separator each side reads
  // its boxes with.
  constexpr rows::TRowSeparator kFullStop = rows::TRowSeparator::FullStop;
  TBuildComparison comparison{BuildRows(mine, mineSeparator, levels, kFullStop, columns),
                              BuildRows(other, otherSeparator, levels, kFullStop, columns),
                              {}};
  // Values are compared only when both sides read; otherwise `values` stays as constructed.
  if (!comparison.mine.reading.failure && !comparison.other.reading.failure) {
    comparison.values = rows::CompareRows(comparison.mine.rows, comparison.other.rows, columns);
  }
  return comparison;
}

}  // namespace dotacalc::builds
