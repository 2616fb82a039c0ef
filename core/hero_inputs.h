// SPDX-License-Identifier: MIT
// The thirty inputs of one calculation: the 28 texts of the edit boxes, the
// level and the primary attribute, and their conversion into numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dotacalc {

// The hero's primary attribute, by its integer code.
enum class PrimaryAttribute : int32_t { Strength = 1, Agility = 2, Intelligence = 3 };

inline constexpr int kHeroInputTextCount = 28;
inline constexpr int32_t kMinLevel = 1;
inline constexpr int32_t kMaxLevel = 25;

// The raw texts of one calculation, each exactly as its box holds it.
struct THeroInputTexts {
  std::array<std::string, kHeroInputTextCount> edits;  // edits[n - 1] is box n

  const std::string& Edit(int n) const { return edits.at(n - 1); }
  std::string& Edit(int n) { return edits.at(n - 1); }
};

// The converted inputs. Reals are held as doubles: the statistics compute
// with the stored double, never with the extended value that was read.
struct THeroInputs {
  int32_t InitialStr = 0;
  int32_t InitialAgi = 0;
  int32_t InitialInt = 0;
  double StrGrowth = 0;
  double AgiGrowth = 0;
  double IntGrowth = 0;
  int32_t Level = 1;
  PrimaryAttribute Primary = PrimaryAttribute::Intelligence;
  int32_t InitialDamageMin = 0;
  int32_t InitialDamageMax = 0;
  double InitialDefense = 0;
  int32_t InitialMoveSpeed = 0;
  int32_t BonusStr = 0;
  int32_t BonusAgi = 0;
  int32_t BonusInt = 0;
  int32_t BonusHp = 0;
  int32_t BonusMp = 0;
  int32_t BonusBaseDamagePct = 0;
  int32_t BonusDamage = 0;
  double BonusArmor = 0;
  int32_t BonusMoveSpeedPct = 0;
  int32_t BonusMoveSpeed = 0;
  int32_t BonusAttackSpeedPct = 0;
  int32_t BonusHpRegen = 0;
  int32_t BonusMpRegenPct = 0;
  double BonusMpRegen = 0;
  int32_t ItemMagicResistPct = 0;
  int32_t SkillMagicResistPct = 0;
  int32_t BaseHp = 0;
  double BaseAttackInterval = 0;
};

// One edit box and the field it fills. Exactly one of the two member
// pointers is set: integer boxes are read with ParseInt, real boxes with
// ParseFloat and rounded to double.
struct HeroInputField {
  int edit;                            // the box, 1 for Edit1 .. 28 for Edit28
  const char* name;                    // the THeroInputs field, "InitialStr"
  const char* option;                  // its command-line name, "initial-str"
  const char* caption;                 // the window's label for the box
  const char* initialText;             // the box's text when the window opens
  int32_t THeroInputs::*integerField;  // set for an integer box
  double THeroInputs::*realField;      // set for a real box
};

// The 28 boxes in the order ReadHeroInputs converts them.
extern const std::array<HeroInputField, kHeroInputTextCount> kHeroInputFields;

// The field of box `edit` (1..28).
const HeroInputField& HeroInputFieldOfEdit(int edit);

// The texts the window's boxes hold when it opens.
THeroInputTexts InitialHeroInputTexts();

// A box's initial text with `separator` in place of the full stop of a real,
// so that the initial texts read under any separator.
// InitialTextWithSeparator(HeroInputFieldOfEdit(4), ",") is "2,5"; an integer
// box's text stays as it is, "15" for Edit1.
std::string InitialTextWithSeparator(const HeroInputField& field, std::string_view separator);

// Why a calculation's inputs cannot be read: the first box in reading order
// whose text fails, and the problem ("is not an integer").
struct HeroInputFailure {
  const HeroInputField* field;
  std::string problem;
};

// The boxes of one calculation converted once, for any number of levels:
// every box in the fixed reading order up to the first whose text does not
// convert or whose value overflows a double; the boxes after it are not
// read. Level and Primary of `inputs` keep their defaults: each level's
// calculation sets its own.
struct THeroInputReading {
  THeroInputs inputs;
  std::optional<HeroInputFailure> failure;
};

// Reads the 28 texts with `separator` (one character's UTF-8) as the decimal
// separator of the real boxes. The initial texts with "." read completely;
// with box 14 empty the failure names "BonusStr", "is not an integer".
// Throws only what is no fault of the texts (std::bad_alloc).
THeroInputReading ReadHeroInputs(const THeroInputTexts& texts, std::string_view separator);

// The failing text in quotes and the problem, for messages that show the
// text in full: "'' is not an integer" for an empty box 14.
std::string FailureReason(const HeroInputFailure& failure, const THeroInputTexts& texts);

}  // namespace dotacalc
