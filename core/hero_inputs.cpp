// SPDX-License-Identifier: MIT
// The input boxes, their fields and the conversion of their texts.
#include "hero_inputs.h"

#include <algorithm>
#include <stdexcept>

#include "double_store.h"
#include "extended.h"
#include "failures.h"
#include "fp_environment.h"
#include "parse_float.h"
#include "parse_int.h"

namespace dotacalc {
namespace {

// Builds an integer box's entry with integerField set and realField null; ReadField and
// InitialTextWithSeparator tell the two kinds apart by which pointer is null.
constexpr HeroInputField Integer(int edit, const char* name, const char* option,
                                 const char* caption, const char* initialText,
                                 int32_t THeroInputs::*field) {
  return {edit, name, option, caption, initialText, field, nullptr};
}

// The real counterpart: realField set, integerField null.
constexpr HeroInputField Real(int edit, const char* name, const char* option, const char* caption,
                              const char* initialText, double THeroInputs::*field) {
  return {edit, name, option, caption, initialText, nullptr, field};
}

// Converts one box's text into its field of `inputs`.
void ReadField(const HeroInputField& field, const std::string& text, std::string_view separator,
               THeroInputs& inputs) {
  // A set integerField picks ParseInt, which ignores the separator; any other entry is read as a
  // real. Conversion exceptions are not caught here but in ReadHeroInputs, which turns them into a
  // failure.
  if (field.integerField != nullptr) {
    inputs.*field.integerField = ParseInt(text);
  } else {
    // The parsed extended value is rounded to double before it is stored, so the field holds the
    // value the statistics compute with.
    inputs.*field.realField = StoreAsDouble(ParseFloat(text, separator));
  }
}

}  // namespace

// The array order is the reading order, not the box order: box 14 (BonusStr) comes right after box
// 6 and before box 7 (BaseHp). So if boxes 7 and 14 both hold bad text, the failure names
// BonusStr. Each box number from 1 to 28 appears exactly once.
const std::array<HeroInputField, kHeroInputTextCount> kHeroInputFields = {{
    Integer(1, "InitialStr", "initial-str", "初始力量", "15", &THeroInputs::InitialStr),
    Integer(2, "InitialAgi", "initial-agi", "初始敏捷", "17", &THeroInputs::InitialAgi),
    Integer(3, "InitialInt", "initial-int", "初始智力", "22", &THeroInputs::InitialInt),
    Real(4, "StrGrowth", "str-growth", "力量成长", "2.5", &THeroInputs::StrGrowth),
    Real(5, "AgiGrowth", "agi-growth", "敏捷成长", "1.4", &THeroInputs::AgiGrowth),
    Real(6, "IntGrowth", "int-growth", "智力成长", "2.6", &THeroInputs::IntGrowth),
    Integer(14, "BonusStr", "bonus-str", "额外力量", "0", &THeroInputs::BonusStr),
    Integer(15, "BonusAgi", "bonus-agi", "额外敏捷", "0", &THeroInputs::BonusAgi),
    Integer(16, "BonusInt", "bonus-int", "额外智力", "0", &THeroInputs::BonusInt),
    Integer(17, "BonusHp", "bonus-hp", "额外Hp", "0", &THeroInputs::BonusHp),
    Integer(18, "BonusMp", "bonus-mp", "额外Mp", "0", &THeroInputs::BonusMp),
    Integer(7, "BaseHp", "base-hp", "附加血量", "150", &THeroInputs::BaseHp),
    Integer(10, "InitialDamageMin", "initial-damage-min", "初始攻击力", "44",
            &THeroInputs::InitialDamageMin),
    Integer(11, "InitialDamageMax", "initial-damage-max", "初始攻击力", "56",
            &THeroInputs::InitialDamageMax),
    Integer(20, "BonusDamage", "bonus-damage", "额外攻击力", "0", &THeroInputs::BonusDamage),
    Integer(19, "BonusBaseDamagePct", "bonus-base-damage-pct", "额外基础攻击力", "0",
            &THeroInputs::BonusBaseDamagePct),
    Real(12, "InitialDefense", "initial-defense", "初始防护(Def)", "0",
         &THeroInputs::InitialDefense),
    Real(21, "BonusArmor", "bonus-armor", "额外护甲", "0", &THeroInputs::BonusArmor),
    Integer(13, "InitialMoveSpeed", "initial-move-speed", "初始移速", "295",
            &THeroInputs::InitialMoveSpeed),
    Integer(23, "BonusMoveSpeed", "bonus-move-speed", "额外移动速度", "0",
            &THeroInputs::BonusMoveSpeed),
    Integer(22, "BonusMoveSpeedPct", "bonus-move-speed-pct", "额外移动速度", "0",
            &THeroInputs::BonusMoveSpeedPct),
    Integer(24, "BonusAttackSpeedPct", "bonus-attack-speed-pct", "额外攻击速度", "0",
            &THeroInputs::BonusAttackSpeedPct),
    Real(8, "BaseAttackInterval", "base-attack-interval", "基础攻击间隔", "1.50",
         &THeroInputs::BaseAttackInterval),
    Integer(25, "BonusHpRegen", "bonus-hp-regen", "额外回血速度", "0", &THeroInputs::BonusHpRegen),
    Real(27, "BonusMpRegen", "bonus-mp-regen", "额外回魔速度", "0", &THeroInputs::BonusMpRegen),
    Integer(26, "BonusMpRegenPct", "bonus-mp-regen-pct", "额外回魔速度", "0",
            &THeroInputs::BonusMpRegenPct),
    Integer(9, "ItemMagicResistPct", "item-magic-resist-pct", "物品提供魔抗", "0",
            &THeroInputs::ItemMagicResistPct),
    Integer(28, "SkillMagicResistPct", "skill-magic-resist-pct", "技能提供魔抗", "0",
            &THeroInputs::SkillMagicResistPct),
}};

// A linear search over the 28 entries. Any number outside 1..28 throws std::out_of_range naming
// it, e.g. "no input box numbered 29".
const HeroInputField& HeroInputFieldOfEdit(int edit) {
  for (const HeroInputField& field : kHeroInputFields) {
    if (field.edit == edit) return field;
  }
  throw std::out_of_range("no input box numbered " + std::to_string(edit));
}

THeroInputTexts InitialHeroInputTexts() {
  THeroInputTexts texts;
  // The initial texts use "." as the separator. Under another separator they are replaced by
  // InitialTextWithSeparator.
  for (const HeroInputField& field : kHeroInputFields) texts.Edit(field.edit) = field.initialText;
  return texts;
}

std::string InitialTextWithSeparator(const HeroInputField& field, std::string_view separator) {
  std::string text = field.initialText;
  // An integer box's text is returned as it is.
  if (field.realField == nullptr) return text;
  // Only the first full stop is replaced, by the whole separator string, which may be several
  // UTF-8 bytes. "1.50" with "," becomes "1,50". A real without a point, such as BonusArmor's "0",
  // stays unchanged.
  if (const size_t point = text.find('.'); point != std::string::npos) {
    text = text.substr(0, point) + std::string(separator) + text.substr(point + 1);
  }
  return text;
}

THeroInputReading ReadHeroInputs(const THeroInputTexts& texts, std::string_view separator) {
  THeroInputReading reading;
  for (const HeroInputField& field : kHeroInputFields) {
    // The try covers one box at a time, so the failure can name the exact field that threw.
    try {
      ReadField(field, texts.Edit(field.edit), separator, reading.inputs);
    } catch (const ConversionError& error) {
      // The inputs read before this box stay filled in `reading.inputs`; the later boxes keep
      // their defaults.
      reading.failure = HeroInputFailure{&field, error.problem()};
      return reading;
    } catch (const FloatingPointFault&) {
      // The flags left by the overflow are cleared before returning, so the next calculation
      // starts from the calculator's settings.
      ResetFloatingPointEnvironment();
      reading.failure = HeroInputFailure{&field, "is too large for a double"};
      return reading;
    }
  }
  return reading;
}

std::string FailureReason(const HeroInputFailure& failure, const THeroInputTexts& texts) {
  // `failure.field` points into kHeroInputFields. `texts` must be the texts that were read, or the
  // quotes show another text than the one that failed.
  return "'" + texts.Edit(failure.field->edit) + "' " + failure.problem;
}

}  // namespace dotacalc
