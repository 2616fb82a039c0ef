// RunCalculation: the statistics of one hero at one level, line by line.
//
// Every real operation is its own expression, in extended, in the order the
// statistics are defined; integer sums and products wrap at 32 bits. A value
// held as a double is rounded where it is stored and only there.
#include "report.h"

#include <cmath>
#include <exception>

#include "double_store.h"
#include "failures.h"
#include "float_text.h"
#include "fp_environment.h"
#include "int_text.h"
#include "real_to_int.h"
#include "wrapping_int.h"

namespace dotacalc {
namespace {

constexpr Extended kArmorPerAgility = 0.14L;
constexpr Extended kArmorReduction = 0.06L;
constexpr Extended kHpRegenPerStrength = 0.03L;
constexpr Extended kMpRegenPerIntelligence = 0.04L;
constexpr Extended kBaseMpRegen = 0.01L;
constexpr Extended kBaseHpRegen = 0.25L;
constexpr Extended kMagicLetThrough = 0.75L;
constexpr int32_t kHpPerStrength = 19;
constexpr int32_t kMpPerIntelligence = 13;

Extended X(int32_t value) { return static_cast<Extended>(value); }
Extended X(double value) { return static_cast<Extended>(value); }

// A percentage as a fraction: the integer divided by 100 in extended.
Extended Percent(int32_t pct) { return X(pct) / 100.0L; }

// Initial value plus growth per level above 1, truncated; the low 32 bits
// of the wide result are kept.
int32_t AttributeAtLevel(int32_t initial, double growth, int32_t level) {
  const int32_t levelsGained = WrapSub(level, 1);
  Extended value = X(levelsGained) * X(growth);
  value = value + X(initial);
  return LowWord(TruncToInt(value));
}

struct PrimaryPair {
  int32_t atLevel;
  int32_t initial;
  int32_t bonus;
};

PrimaryPair PrimaryValues(const THeroInputs& in, const THeroStats& st) {
  switch (in.Primary) {
    case PrimaryAttribute::Strength: return {st.StrAtLevel, in.InitialStr, in.BonusStr};
    case PrimaryAttribute::Agility: return {st.AgiAtLevel, in.InitialAgi, in.BonusAgi};
    case PrimaryAttribute::Intelligence: break;
  }
  return {st.IntAtLevel, in.InitialInt, in.BonusInt};
}

double ArmorBase(const THeroInputs& in, const THeroStats& st) {
  const Extended defense = X(in.InitialDefense) - 1.0L;
  const Extended fromAgility = X(st.AgiAtLevel) * kArmorPerAgility;
  return StoreAsDouble(defense + fromAgility);
}

// The fraction of magic damage resisted, held as a double.
double MagicResistFraction(const THeroInputs& in) {
  Extended item = Percent(in.ItemMagicResistPct);
  item = 1.0L - item;
  item = item * kMagicLetThrough;
  Extended skill = Percent(in.SkillMagicResistPct);
  skill = 1.0L - skill;
  const Extended letThrough = item * skill;
  return StoreAsDouble(1.0L - letThrough);
}

int64_t DamageBonus(const THeroInputs& in, const THeroStats& st, int32_t primaryBonus) {
  Extended value = X(WrapAdd(st.DamageMin, st.DamageMax)) * 0.5L;
  value = value + X(primaryBonus);
  value = value * Percent(in.BonusBaseDamagePct);
  value = value + X(in.BonusDamage);
  value = value + X(primaryBonus);
  return RoundToInt(value);
}

int32_t HitPoints(const THeroInputs& in, const THeroStats& st) {
  int32_t hp = WrapMul(kHpPerStrength, st.StrAtLevel);
  hp = WrapAdd(hp, in.BaseHp);
  hp = WrapAdd(hp, WrapMul(kHpPerStrength, in.BonusStr));
  return WrapAdd(hp, in.BonusHp);
}

int32_t Mana(const THeroInputs& in, const THeroStats& st) {
  int32_t mp = WrapMul(kMpPerIntelligence, st.IntAtLevel);
  mp = WrapAdd(mp, WrapMul(kMpPerIntelligence, in.BonusInt));
  return WrapAdd(mp, in.BonusMp);
}

Extended ArmorBonus(const THeroInputs& in) {
  const Extended fromAgility = X(in.BonusAgi) * kArmorPerAgility;
  return fromAgility + X(in.BonusArmor);
}

// Not the sum of the two numbers shown: the agility part joins the base
// first, the extra armour last, and the total is held as a double.
double ArmorTotal(const THeroInputs& in, const THeroStats& st) {
  Extended total = X(in.BonusAgi) * kArmorPerAgility;
  total = total + X(st.ArmorBase);
  total = total + X(in.BonusArmor);
  return StoreAsDouble(total);
}

Extended ArmorReductionPct(double armorTotal) {
  const Extended numerator = 6.0L * X(armorTotal);
  Extended divisor = kArmorReduction * X(armorTotal);
  divisor = divisor + 1.0L;
  return numerator / divisor;
}

Extended AttackInterval(const THeroInputs& in, const THeroStats& st) {
  int32_t speed = WrapAdd(in.BonusAgi, st.AgiAtLevel);
  speed = WrapAdd(speed, in.BonusAttackSpeedPct);
  Extended divisor = Percent(speed);
  divisor = divisor + 1.0L;
  if (divisor == 0.0L) {
    if (in.BaseAttackInterval == 0.0) {
      throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation, "0/0");
    }
    throw FloatingPointFault(FloatingPointFault::Kind::DivisionByZero, "division by zero");
  }
  return X(in.BaseAttackInterval) / divisor;
}

int64_t MoveSpeed(const THeroInputs& in) {
  Extended factor = Percent(in.BonusMoveSpeedPct);
  factor = factor + 1.0L;
  const int32_t flat = WrapAdd(in.InitialMoveSpeed, in.BonusMoveSpeed);
  return RoundToInt(factor * X(flat));
}

Extended HpRegen(const THeroInputs& in, const THeroStats& st) {
  Extended regen = X(WrapAdd(in.BonusStr, st.StrAtLevel)) * kHpRegenPerStrength;
  regen = regen + kBaseHpRegen;
  return regen + X(in.BonusHpRegen);
}

Extended MpRegen(const THeroInputs& in, const THeroStats& st) {
  Extended regen = Percent(in.BonusMpRegenPct);
  regen = regen + 1.0L;
  regen = regen * X(WrapAdd(st.IntAtLevel, in.BonusInt));
  regen = regen * kMpRegenPerIntelligence;
  regen = regen + kBaseMpRegen;
  return regen + X(in.BonusMpRegen);
}

std::string Line(std::string_view label, std::string_view value, std::string_view tail = {}) {
  std::string line;
  line.reserve(label.size() + value.size() + tail.size());
  line.append(label).append(value).append(tail);
  return line;
}

// "label value+bonus", as in "力量:15+0".
std::string PairLine(std::string_view label, std::string_view value, std::string_view bonus) {
  std::string line;
  line.reserve(label.size() + value.size() + 1 + bonus.size());
  line.append(label).append(value).append(1, '+').append(bonus);
  return line;
}

// Steps 2 onwards of one calculation; any failure propagates.
void AppendReport(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                  TReportSink& sink) {
  const THeroInputs in = ReadHeroInputs(texts, level, primary);
  THeroStats st;
  st.StrAtLevel = AttributeAtLevel(in.InitialStr, in.StrGrowth, in.Level);
  st.AgiAtLevel = AttributeAtLevel(in.InitialAgi, in.AgiGrowth, in.Level);
  st.IntAtLevel = AttributeAtLevel(in.InitialInt, in.IntGrowth, in.Level);
  const PrimaryPair primaryValues = PrimaryValues(in, st);
  const int32_t gained = WrapSub(primaryValues.atLevel, primaryValues.initial);
  st.DamageMin = WrapAdd(in.InitialDamageMin, gained);
  st.DamageMax = WrapAdd(in.InitialDamageMax, gained);
  st.ArmorBase = ArmorBase(in, st);
  const double magicResistFraction = MagicResistFraction(in);

  sink.AddLine(std::string(ReportSeparator));
  sink.AddLine(IntText(in.Level) + "等级时英雄");
  sink.AddLine(PairLine("力量:", IntText(st.StrAtLevel), IntText(in.BonusStr)));
  sink.AddLine(PairLine("敏捷:", IntText(st.AgiAtLevel), IntText(in.BonusAgi)));
  sink.AddLine(PairLine("智力:", IntText(st.IntAtLevel), IntText(in.BonusInt)));

  st.DamageBonus = DamageBonus(in, st, primaryValues.bonus);
  sink.AddLine(PairLine("攻击力:", IntText(st.DamageMin) + "～" + IntText(st.DamageMax),
                        IntText(st.DamageBonus)));

  st.Hp = HitPoints(in, st);
  st.Mp = Mana(in, st);
  sink.AddLine(Line("Hp:", IntText(st.Hp)));
  sink.AddLine(Line("Mp:", IntText(st.Mp)));

  st.ArmorBonus = ArmorBonus(in);
  sink.AddLine(PairLine("护甲:", GeneralFloatText(st.ArmorBase), GeneralFloatText(st.ArmorBonus)));

  st.ArmorTotal = ArmorTotal(in, st);
  st.ArmorReductionPct = ArmorReductionPct(st.ArmorTotal);
  sink.AddLine(Line("护甲减少伤害:", FixedFloatText(st.ArmorReductionPct, 1, 2), "%"));

  st.AttackInterval = AttackInterval(in, st);
  sink.AddLine(Line("攻击速度:", FixedFloatText(st.AttackInterval, 2, 2)));

  st.MoveSpeed = MoveSpeed(in);
  sink.AddLine(Line("移动速度:", IntText(st.MoveSpeed)));

  st.HpRegen = HpRegen(in, st);
  sink.AddLine(Line("生命回复速度:", GeneralFloatText(st.HpRegen)));

  st.MpRegen = MpRegen(in, st);
  sink.AddLine(Line("魔法回复速度:", GeneralFloatText(st.MpRegen)));

  st.MagicResistPct = X(magicResistFraction) * 100.0L;
  sink.AddLine(Line("魔法抗性:", FixedFloatText(st.MagicResistPct, 1, 2), "%"));
}

}  // namespace

void RunCalculation(const THeroInputTexts& texts, int32_t level, PrimaryAttribute primary,
                    TReportSink& sink) {
  bool failed = false;
  try {
    AppendReport(texts, level, primary, sink);
  } catch (...) {
    failed = true;
  }
  if (failed) {
    ResetFloatingPointEnvironment();
    sink.AddLine(std::string(ReportSeparator));
    sink.AddLine(std::string(ReportErrorMessage));
  }
}

}  // namespace dotacalc
