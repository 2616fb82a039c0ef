// SPDX-License-Identifier: MIT
// The build's boxes, calculation and comparison: the hero's texts and the
// item sums come from the heroes library, the values from RunCalculation,
// the rows and differences from the rows library; nothing is computed here.
#include "builds/build.h"

#include <stdexcept>

namespace dotacalc::builds {
namespace {

const heroes::TGameData& DataOf(const TBuild& build) {
  if (build.data == nullptr) throw std::invalid_argument("a build without its game data");
  return *build.data;
}

// The sums of the build's items, Power Treads left to the primary taking
// the build's.
heroes::ItemBonuses ItemBonusesOf(const TBuild& build, std::string_view separator) {
  return heroes::SumItemBonuses(DataOf(build), build.items, build.primary, separator);
}

}  // namespace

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
  std::vector<heroes::BoxText> boxes = HeroPickedBoxTexts(build, separator);
  for (heroes::BoxText& box : ItemBonusesOf(build, separator).boxes) {
    boxes.push_back(std::move(box));
  }
  return boxes;
}

THeroInputTexts PickedTexts(const TBuild& build, std::string_view separator) {
  THeroInputTexts texts;
  for (const HeroInputField& field : kHeroInputFields) {
    texts.Edit(field.edit) = InitialTextWithSeparator(field, separator);
  }
  if (build.hero != nullptr)
    heroes::WriteBoxTexts(heroes::HeroBoxTexts(*build.hero, separator), texts);
  if (!build.items.empty()) heroes::WriteBoxTexts(ItemBonusesOf(build, separator).boxes, texts);
  return texts;
}

THeroInputTexts BoxTexts(const TBuild& build, std::string_view separator) {
  THeroInputTexts texts = PickedTexts(build, separator);
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    if (build.typed[edit - 1]) texts.Edit(edit) = *build.typed[edit - 1];
  }
  return texts;
}

TBuildNotes NotesOf(const TBuild& build) {
  TBuildNotes notes;
  if (build.hero != nullptr && !(build.hero->notesEn.empty() && build.hero->notesZh.empty())) {
    notes.hero = build.hero;
  }
  if (!build.items.empty()) notes.items = ItemBonusesOf(build, ".").notedItems;
  return notes;
}

void CalculateBuild(const TBuild& build, std::string_view separator, TReportSink& sink) {
  RunCalculation(BoxTexts(build, separator), build.level, build.primary, separator, sink);
}

void ExplainBuild(const TBuild& build, std::string_view separator, TReportSink& sink,
                  TReportValues& values, TExplanation& explanation) {
  RunCalculation(BoxTexts(build, separator), build.level, build.primary, separator, sink, values,
                 explanation);
}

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
  if (!side.reading.failure) {
    side.rows = rows::CalculateLevelRows(side.reading, levels, build.primary, separator,
                                         rowSeparator, columns);
  }
  return side;
}

TBuildComparison CompareBuilds(const TBuild& mine, std::string_view mineSeparator,
                               const TBuild& other, std::string_view otherSeparator,
                               rows::TLevelRange levels, const rows::TValueColumns& columns) {
  constexpr rows::TRowSeparator kFullStop = rows::TRowSeparator::FullStop;
  TBuildComparison comparison{BuildRows(mine, mineSeparator, levels, kFullStop, columns),
                              BuildRows(other, otherSeparator, levels, kFullStop, columns),
                              {}};
  if (!comparison.mine.reading.failure && !comparison.other.reading.failure) {
    comparison.values = rows::CompareRows(comparison.mine.rows, comparison.other.rows, columns);
  }
  return comparison;
}

}  // namespace dotacalc::builds
