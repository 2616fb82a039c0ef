// SPDX-License-Identifier: MIT
// A build: what a player picks, as one value free of any toolkit, and what
// it yields: the 28 box texts RunCalculation reads, its calculation, its
// explanation and its comparison with another build.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builds/build_skills.h"
#include "core/explanation.h"
#include "core/hero_inputs.h"
#include "core/report.h"
#include "core/report_values.h"
#include "heroes/box_texts.h"
#include "heroes/game_data.h"
#include "rows/comparison.h"
#include "rows/level_range.h"
#include "rows/level_rows.h"

namespace dotacalc::builds {

// What a player picks. `data` is the data set the hero and items come from
// and must be set; the hero and each item point into it. A box typed by
// hand (`typed`, index edit - 1) wins over what the picks give it.
struct TBuild {
  const heroes::TGameData* data = nullptr;
  const heroes::Hero* hero = nullptr;
  std::vector<heroes::ItemChoice> items;  // at most heroes::kMaxItems, slot order
  TBuildSkills skills;                    // the hero's learned skills (build_skills.h)
  int32_t level = kMinLevel;
  PrimaryAttribute primary = PrimaryAttribute::Intelligence;
  std::array<std::optional<std::string>, kHeroInputTextCount> typed;

  // Box `edit` (1 to 28) typed as `text`: Type(14, "5") makes Edit14 "5"
  // whatever the items give it.
  void Type(int edit, std::string text) { typed[edit - 1] = std::move(text); }
};

// A build of no hero and no items whose 28 boxes are all typed as `texts`:
// what the window's or the page's boxes hold, at `primary`.
TBuild TypedBuild(const heroes::TGameData& data, const THeroInputTexts& texts,
                  PrimaryAttribute primary);

// The boxes the build's hero fills, each real written with `separator`
// (HeroBoxTexts), in reading order; none without a hero. What picking a
// hero writes before any item is summed: windrunner with ",": Edit1 "15",
// ..., Edit4 "2,5", ...
std::vector<heroes::BoxText> HeroPickedBoxTexts(const TBuild& build, std::string_view separator);

// The boxes the picks fill, each real written with `separator`: the hero's
// boxes (HeroBoxTexts) with a hero, Edit8 the attack interval a skill in
// force sets, then every bonus box of kItemBoxEdits (SumItemBonuses, "0"
// where nothing gives anything) with the learned skills' sums added
// (SumSkillBonuses), Power Treads without an attribute taking
// build.primary, and Edit28 last when a skill gives a magic resistance.
// The typed texts and the level are never among them. Pudge with Bracer
// and Yasha and ".": Edit1 "25" ... Edit13 "285", then Edit9 "0", Edit14
// "6", Edit15 "19", Edit16 "3", ... A build that breaks a skill-point rule
// throws std::invalid_argument naming the rule (BrokenSkillRule); so do the
// functions below, which read these boxes.
std::vector<heroes::BoxText> PickedBoxTexts(const TBuild& build, std::string_view separator);

// The 28 texts the picks give, before any typed text: the initial texts
// with `separator` in their reals, the hero's boxes over them with a hero,
// the bonus boxes with at least one item or a learned skill. Pudge alone: Edit1 "25", Edit4
// "1.2", Edit14 "0", Edit28 "0".
THeroInputTexts PickedTexts(const TBuild& build, std::string_view separator);

// The 28 texts the build's calculation reads: PickedTexts with each typed
// text over its box. Pudge with box 13 typed "300": Edit13 "300", Edit1 "25".
THeroInputTexts BoxTexts(const TBuild& build, std::string_view separator);

// The hero (when it has a note, in English or Chinese) and the items whose notes name what no box
// holds, each item once in slot order, and the learned skills' effects no
// box is fed (SumSkillBonuses' unfed and notHeld): what a surface tells the
// player the report cannot show. Axe alone gives hero Axe and no items.
struct TBuildNotes {
  const heroes::Hero* hero = nullptr;
  std::vector<const heroes::Item*> items;
  std::vector<TSkillEffectValue> unfedSkills;
  std::vector<TSkillEffectValue> skillsNotHeld;
};
TBuildNotes NotesOf(const TBuild& build);

// The build's report at its level, appended to `sink` line by line, as
// RunCalculation(BoxTexts(build, separator), build.level, build.primary,
// separator, sink) appends it; `values` and `explanation` receive the values
// and their steps when given.
void CalculateBuild(const TBuild& build, std::string_view separator, TReportSink& sink);
void CalculateBuild(const TBuild& build, std::string_view separator, TReportSink& sink,
                    TReportValues& values);
void ExplainBuild(const TBuild& build, std::string_view separator, TReportSink& sink,
                  TReportValues& values, TExplanation& explanation);

// One build calculated at several levels for a comparison: its texts, their
// reading, and one row per level (empty when a box does not convert).
struct TBuildRows {
  THeroInputTexts texts;
  THeroInputReading reading;
  std::vector<rows::TLevelRow> rows;

  bool AnyFailed() const;
};

// `build` read with `separator` and, when its boxes convert, its values at
// `levels` as `columns`, written with "." (or as the report shows them with
// TRowSeparator::AsReported). Pudge at levels 1-2: two rows, the first
// {"1", "25", ...}.
TBuildRows BuildRows(const TBuild& build, std::string_view separator, rows::TLevelRange levels,
                     rows::TRowSeparator rowSeparator = rows::TRowSeparator::FullStop,
                     const rows::TValueColumns& columns = rows::DefaultColumns());

// Two builds side by side: each one's rows, and, when the boxes of both
// convert, every value of `mine` against `other`'s (CompareRows).
struct TBuildComparison {
  TBuildRows mine;
  TBuildRows other;
  std::vector<rows::TComparedValue> values;

  bool AnyFailed() const { return mine.AnyFailed() || other.AnyFailed(); }
};

// `mine` (its reals with `mineSeparator`) against `other` (with
// `otherSeparator`) at `levels`, value by value of `columns`, the
// differences exact. Pudge at level 11
// against Pudge with Yasha: the move speed value is {"11", "move_speed",
// "285", "314", "-29"}. A box of either that does not convert leaves
// `values` empty and shows in that side's reading.
TBuildComparison CompareBuilds(const TBuild& mine, std::string_view mineSeparator,
                               const TBuild& other, std::string_view otherSeparator,
                               rows::TLevelRange levels,
                               const rows::TValueColumns& columns = rows::DefaultColumns());

}  // namespace dotacalc::builds
