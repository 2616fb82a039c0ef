// SPDX-License-Identifier: MIT
// The derived statistics of a fight and the duel. Each derived statistic is
// one entry of kDerivedStatistics: its key, label, form, the rule it reads
// and its formula, written with the step helpers of TFigureSteps, which
// compute each operation in extended exactly as written and record it when
// explained. The figures take the report's own values as numbers: the hit
// points and the damage as integers, which enter exactly, the attack
// interval, the armour's reduction and the magic resistance as extended.
#include "fight.h"

#include <algorithm>
#include <stdexcept>

#include "explanation_text.h"
#include "failures.h"
#include "float_text.h"
#include "int_text.h"
#include "real_to_int.h"
#include "statistics.h"
#include "statistics_constants.h"
#include "step_names.h"

namespace dotacalc {
namespace {

using N = TExplainedName;
using Arg = TExplainedOperand;
using V = ReportValue;
using F = FightFigure;

// ---------------------------------------------------------------------------
// The names of the steps (those the report's explanation shares in
// step_names.h).

constexpr N kTwoName{"two", "2"};
// The target's values.
constexpr N kTargetHp{"target_hp", "目标Hp"};
constexpr N kTargetArmorReduction{"target_armor_reduction_pct", "目标护甲减少伤害%"};
constexpr N kTargetMagicResist{"target_magic_resist_pct", "目标魔法抗性%"};
constexpr N kTargetHpRegen{"target_hp_regen", "目标生命回复速度"};
constexpr N kTargetBaseHpRegen{"target_hero_base_hp_regen", "目标英雄自身基础回血"};
constexpr N kPlainArmorReduction{"plain_target_armor_reduction_pct", "普通目标护甲减少伤害%"};
constexpr N kPlainMagicResist{"plain_target_magic_resist_pct", "普通目标魔法抗性%"};
// The steps.
constexpr N kWithBonus{"with_bonus_damage", "加额外攻击力"};
constexpr N kReductionFraction{"reduction_fraction", "减伤化为小数"};
constexpr N kLetThrough{"let_through", "通过比例"};
constexpr N kResistFraction{"resist_fraction", "魔抗化为小数"};
constexpr N kChance{"chance", "几率化为小数"};
constexpr N kChancePct{"chance_pct", "几率%"};
constexpr N kMultiplierPct{"multiplier_pct", "倍数%"};
constexpr N kEvasionPct{"evasion_pct", "闪避%"};
constexpr N kPerSecond{"per_second", "每秒次数"};
constexpr N kMultiplier{"multiplier", "倍数化为小数"};
constexpr N kMiss{"not_triggered", "未触发比例"};
constexpr N kTerm{"term", "一项"};
constexpr N kPrefixTerm{"not_before", "前者皆未触发"};
constexpr N kSum{"sum", "累加"};
constexpr N kNoCritTerm{"no_crit", "皆未暴击"};
constexpr N kEvasionFraction{"evasion_fraction", "闪避化为小数"};
constexpr N kHitThrough{"hit_through", "命中比例"};
constexpr N kEvasion{"evasion", "目标总闪避"};
constexpr N kStackedEvasion{"stacked_evasion", "目标叠加闪避"};
constexpr N kAloneEvasionPct{"alone_evasion_pct", "目标不叠加的技能闪避%"};
constexpr N kAloneEvasion{"alone_evasion", "不叠加的技能闪避化为小数"};
constexpr N kHigherEvasion{"higher_evasion", "目标总闪避(两者取较高)"};
constexpr N kTrueStrikeEvasion{"evasion_true_strike", "目标总闪避(克敌击先,为0)"};
constexpr N kNoEvasion{"evasion_none", "目标总闪避(无来源,为0)"};
constexpr N kBlockAmount{"block_damage", "格挡伤害"};
constexpr N kBlock{"block", "目标期望格挡"};
constexpr N kNoBlock{"block_none", "目标期望格挡(无来源,为0)"};
constexpr N kCritHit{"crit_hit", "暴击后平均伤害"};
constexpr N kBlocked{"blocked", "减格挡"};
constexpr N kNotNegative{"not_negative", "不小于零"};
constexpr N kArmored{"after_armor", "乘护甲通过比例"};
constexpr N kHpOverLetThrough{"hp_over_let_through", "Hp除以通过比例"};
constexpr N kNotEvaded{"after_evasion", "乘命中比例"};
constexpr N kProcDamageName{"proc_damage", "附加伤害"};
constexpr N kProcExpected{"proc_expected", "期望附加伤害"};
constexpr N kProcResisted{"proc_after_resist", "乘魔法通过比例"};
constexpr N kNoProc{"proc_none", "附加伤害(无来源,为0)"};
constexpr N kPerHit{"per_hit", "每次攻击伤害"};
constexpr N kLifestealPct{"lifesteal_pct", "吸血%"};
constexpr N kLifestealFraction{"lifesteal_fraction", "吸血化为小数"};
constexpr N kLifestealPerHit{"lifesteal_per_hit", "每次攻击吸血"};
constexpr N kHitsExact{"hits_exact", "所需攻击次数"};
constexpr N kRegenLessBase{"regen_less_report_base", "回血减报告基础回血"};
constexpr N kRegen{"target_regen", "目标实际回血"};
constexpr N kOutpace{"damage_over_regen", "伤害超出回血"};
constexpr N kMarginName{"margin", "相差秒数"};
constexpr N kSoonerName{"sooner", "较快的击杀时间"};
constexpr N kLaterName{"later", "较慢的击杀时间"};
constexpr N kFixed2Text{"text_fixed_2", "写成2位小数"};

// The operands of a step: an integer that enters an extended operation
// exactly, an extended real.
Arg FromInt(const N& name, int64_t value) {
  return {&name, {TNumberKind::Integer, value, Extended(value)}};
}
Arg Real(const N& name, Extended value) { return {&name, {TNumberKind::Extended, 0, value}}; }
Arg FromDouble(const N& name, double value) {
  return {&name, {TNumberKind::Double, 0, Extended(value)}};
}

// A figure not computed because a figure it takes was not.
struct TTakesUncomputed {
  F figure;
};

// An infinite figure: the damage does not outpace the regeneration.
struct TWithoutEnd {};

// The two sides of a figure.
struct TSides {
  const TFighter& attacker;
  const TFighter* target;  // null: the plain target
};

// The step helpers of one figure: each computes one operation in extended,
// tests it for a fault and, with a list of steps, records it.
class TFigureSteps {
 public:
  TFigureSteps(std::vector<TExplainedStep>* steps, const TFightFigures& done)
      : steps_(steps), done_(done) {}

  // a + b, a - b, a x b, a / b in extended: Add(n, FromInt(m, 44), ...).
  Extended Add(const N& name, const Arg& a, const Arg& b) {
    return Finish(Begin(name, TStepOperation::Add, a, &b), a.number.real + b.number.real);
  }
  Extended Sub(const N& name, const Arg& a, const Arg& b) {
    return Finish(Begin(name, TStepOperation::Subtract, a, &b), a.number.real - b.number.real);
  }
  Extended Mul(const N& name, const Arg& a, const Arg& b) {
    return Finish(Begin(name, TStepOperation::Multiply, a, &b), a.number.real * b.number.real);
  }
  // A zero divisor faults, 0/0 as an invalid operation, the step begun.
  Extended Div(const N& name, const Arg& a, const Arg& b) {
    TExplainedStep* step = Begin(name, TStepOperation::Divide, a, &b);
    if (b.number.real == Extended()) {
      if (a.number.real == Extended()) {
        throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation, "0/0");
      }
      throw FloatingPointFault(FloatingPointFault::Kind::DivisionByZero, "division by zero");
    }
    return Finish(step, a.number.real / b.number.real);
  }
  // a percentage as a fraction: 20 gives 20 / 100.
  Extended Percent(const N& name, const N& pctName, int64_t pct) {
    return Div(name, FromInt(pctName, pct), Real(kHundredName, kHundred));
  }
  // a, or 0 when a is below 0.
  Extended AtLeastZero(const N& name, const Arg& a) {
    TExplainedStep* step = Begin(name, TStepOperation::AtLeastZero, a, nullptr);
    return Finish(step, a.number.real < Extended() ? Extended() : a.number.real);
  }
  // The larger of a and b, a when they are equal.
  Extended Larger(const N& name, const Arg& a, const Arg& b) {
    TExplainedStep* step = Begin(name, TStepOperation::Larger, a, &b);
    return Finish(step, a.number.real < b.number.real ? b.number.real : a.number.real);
  }
  // a (at least 0) rounded up to a 64-bit integer; beyond it faults.
  int64_t RoundUp(const N& name, const Arg& a) {
    TExplainedStep* step = Begin(name, TStepOperation::RoundUpToInteger, a, nullptr);
    int64_t whole = TruncToInt(a.number.real);
    if (Extended(whole) < a.number.real) ++whole;
    if (step != nullptr) {
      step->result = {TNumberKind::Integer, whole, {}};
      step->rounding = TRounding::RoundedUp;
      step->changed = !(Extended(whole) == a.number.real);
    }
    return whole;
  }

  // An earlier figure as an operand; one not computed stops this one.
  Arg Figure(F figure) const;

  // The attacker's report value as an operand, named as the report names it.
  static Arg Value(const TFighter& side, V value) {
    const TReportNumber& number = side.values->Number(value);
    const N& name = kExplainedValueNames[static_cast<size_t>(value)];
    if (number.kind == TStatisticKind::Integer) return FromInt(name, number.integer);
    return Real(name, number.real);
  }

 private:
  TExplainedStep* Begin(const N& name, TStepOperation operation, const Arg& a, const Arg* b) {
    if (steps_ == nullptr) return nullptr;
    TExplainedStep& step = steps_->emplace_back();
    step.name = &name;
    step.operation = operation;
    step.operands[0] = a;
    if (b != nullptr) step.operands[1] = *b;
    step.operandCount = b != nullptr ? 2 : 1;
    return &step;
  }
  // The result, tested: an infinity or a NaN faults, the step left open.
  static Extended Finish(TExplainedStep* step, Extended result) {
    if (result != result) {
      throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation, "invalid operation");
    }
    if (!IsFinite(result)) throw FloatingPointFault(FloatingPointFault::Kind::Overflow, "overflow");
    if (step != nullptr) step->result = {TNumberKind::Extended, 0, result};
    return result;
  }

  std::vector<TExplainedStep>* steps_;
  const TFightFigures& done_;
};

// The chained sum of chances: sources each with a fraction `first` and a
// factor `second`, sorted highest first by `order`, give first1 x second1
// + (1 - c1) x first2 x second2 + ..., each product taken left to right, c
// the chance of each; with `rest`, + (1 - c1)(1 - c2)... The crits'
// factor (chance, multiplier) and the expected block (damage, chance).
struct TChainTerm {
  Arg first;
  Arg second;
  Extended chance;
};

Extended ChainedSum(TFigureSteps& s, const std::vector<TChainTerm>& terms, bool rest) {
  if (terms.empty()) return rest ? kOne : Extended();
  Extended sum;
  Extended before = kOne;  // (1 - c1)(1 - c2)... of the terms before
  for (size_t i = 0; i < terms.size(); ++i) {
    const TChainTerm& term = terms[i];
    Extended product;
    if (i == 0) {
      product = s.Mul(kTerm, term.first, term.second);
    } else {
      product = s.Mul(kTerm, Real(kPrefixTerm, before), term.first);
      product = s.Mul(kTerm, Real(kTerm, product), term.second);
    }
    sum = i == 0 ? product : s.Add(kSum, Real(kSum, sum), Real(kTerm, product));
    const Extended miss = s.Sub(kMiss, Real(kOneName, kOne), Real(kChance, term.chance));
    before = i == 0 ? miss : s.Mul(kPrefixTerm, Real(kPrefixTerm, before), Real(kMiss, miss));
  }
  if (rest) sum = s.Add(kSum, Real(kSum, sum), Real(kNoCritTerm, before));
  return sum;
}

// The crits sorted by multiplier, highest first (a stable sort: equal ones
// in pick order), each as its chance and multiplier in extended.
std::vector<TChainTerm> CritTerms(TFigureSteps& s, std::vector<TChance> crits) {
  std::stable_sort(crits.begin(), crits.end(),
                   [](const TChance& a, const TChance& b) { return a.amount > b.amount; });
  std::vector<TChainTerm> terms;
  for (const TChance& crit : crits) {
    const Extended chance = s.Percent(kChance, kChancePct, crit.chancePct);
    const Extended multiplier = s.Percent(kMultiplier, kMultiplierPct, crit.amount);
    terms.push_back({Real(kChance, chance), Real(kMultiplier, multiplier), chance});
  }
  return terms;
}

// The target's blocks against the attacker's kind sorted by damage,
// highest first, each as its damage and chance.
std::vector<TChainTerm> BlockTerms(TFigureSteps& s, std::vector<TChance> blocks) {
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const TChance& a, const TChance& b) { return a.amount > b.amount; });
  std::vector<TChainTerm> terms;
  for (const TChance& block : blocks) {
    const Extended chance = s.Percent(kChance, kChancePct, block.chancePct);
    terms.push_back({FromInt(kBlockAmount, block.amount), Real(kChance, chance), chance});
  }
  return terms;
}

// The target's evasion: 1 - (1 - e1)(1 - e2)..., or, with evasion that
// does not stack (a skill's), the larger of that combination and the
// highest such source; 0 with no source or when the attacker's attacks
// cannot miss.
Arg Evasion(TFigureSteps& s, const TSides& sides) {
  if (sides.attacker.effects.trueStrike) return Real(kTrueStrikeEvasion, Extended());
  if (sides.target == nullptr) return Real(kNoEvasion, Extended());
  const TFightEffects& target = sides.target->effects;
  if (target.evasionsPct.empty() && target.aloneEvasionsPct.empty()) {
    return Real(kNoEvasion, Extended());
  }
  const bool alone = !target.aloneEvasionsPct.empty();
  std::optional<Extended> stacked;
  if (!target.evasionsPct.empty()) {
    Extended through = kOne;
    bool first = true;
    for (int32_t pct : target.evasionsPct) {
      const Extended fraction = s.Percent(kEvasionFraction, kEvasionPct, pct);
      const Extended miss =
          s.Sub(kHitThrough, Real(kOneName, kOne), Real(kEvasionFraction, fraction));
      through =
          first ? miss : s.Mul(kHitThrough, Real(kHitThrough, through), Real(kHitThrough, miss));
      first = false;
    }
    stacked =
        s.Sub(alone ? kStackedEvasion : kEvasion, Real(kOneName, kOne), Real(kHitThrough, through));
  }
  if (!alone) return Real(kEvasion, *stacked);
  const int32_t highest =
      *std::max_element(target.aloneEvasionsPct.begin(), target.aloneEvasionsPct.end());
  const Extended own = s.Percent(kAloneEvasion, kAloneEvasionPct, highest);
  if (!stacked) return Real(kEvasion, own);
  return Real(kEvasion,
              s.Larger(kHigherEvasion, Real(kStackedEvasion, *stacked), Real(kAloneEvasion, own)));
}

// The target's expected block against the attacker's kind.
Arg Block(TFigureSteps& s, const TSides& sides) {
  if (sides.target == nullptr) return Real(kNoBlock, Extended());
  const TFightEffects& target = sides.target->effects;
  const std::vector<TChance>& blocks =
      sides.attacker.effects.melee ? target.meleeBlocks : target.rangedBlocks;
  if (blocks.empty()) return Real(kNoBlock, Extended());
  return Real(kBlock, ChainedSum(s, BlockTerms(s, blocks), false));
}

// The target's armour reduction and magic resistance as operands.
Arg TargetArmorReduction(const TSides& sides) {
  if (sides.target == nullptr) return Real(kPlainArmorReduction, Extended());
  return Real(kTargetArmorReduction, sides.target->values->Number(V::ArmorReductionPct).real);
}
Arg TargetMagicResist(const TSides& sides) {
  if (sides.target == nullptr) return FromInt(kPlainMagicResist, 25);
  return Real(kTargetMagicResist, sides.target->values->Number(V::MagicResistPct).real);
}

// 1 - pct / 100: what a percentage lets through.
Extended LetThrough(TFigureSteps& s, const N& fractionName, const Arg& pct) {
  const Extended fraction = s.Div(fractionName, pct, Real(kHundredName, kHundred));
  return s.Sub(kLetThrough, Real(kOneName, kOne), Real(fractionName, fraction));
}

// The target's hit points, when it has any.
Arg TargetHp(const TSides& sides) {
  return FromInt(kTargetHp, sides.target->values->Number(V::Hp).integer);
}

// The target's regeneration: the report's, or with the hero's own base
// regeneration in place of the report's 0.25.
Extended TargetRegen(TFigureSteps& s, const TSides& sides) {
  const Extended regen = sides.target->values->Number(V::HpRegen).real;
  const std::optional<double> base = sides.target->effects.baseHpRegen;
  if (!base) return regen;
  const Extended less =
      s.Sub(kRegenLessBase, Real(kTargetHpRegen, regen), Real(kBaseHpRegenName, kBaseHpRegen));
  return s.Add(kRegen, Real(kRegenLessBase, less), FromDouble(kTargetBaseHpRegen, *base));
}

// The rules the calculator reads for skills in the fight, where the game
// data marks them uncertain or says nothing.
constexpr std::string_view kSkillCritRule =
    "技能的暴击与物品的暴击一样各自判定，同时触发只取最高倍数；只有倍数没有几率的技能（开启时下一击"
    "必定暴击，如Jinada、Walrus Punch）按100%几率计，此为本计算器的读法";
constexpr std::string_view kSkillEvasionRule =
    "数据标为不确定：Blur类技能闪避不与物品闪避叠加，取它与物品闪避（相乘叠加）两者中较高的；"
    "Backtrack不在闪避组，与其他闪避相乘叠加；克敌击先使两者都为0，此为本计算器的读法";
constexpr std::string_view kSkillBlockRule =
    "技能格挡（Kraken Shell、Living Armor）与物品格挡不叠加，按100%几率与物品格挡一起按格挡值从高到"
    "低判定、只生效一个（Living Armor数据标为不确定），此为本计算器的读法";
constexpr std::string_view kSkillLifestealRule =
    "技能吸血（Vampiric Aura、Insatiable Hunger等）加到吸血法球与弗拉迪米尔的光环上；Moment of "
    "Courage数据标为不确定，开启时同样相加，此为本计算器的读法";

// The skill rules `figure` reads for `sides`: a skill's crit of the
// attacker, a skill's evasion or block of the target, a skill's lifesteal.
std::vector<std::string_view> SkillRulesOf(FightFigure figure, const TSides& sides) {
  const TFightEffects& attacker = sides.attacker.effects;
  const TFightEffects* target = sides.target != nullptr ? &sides.target->effects : nullptr;
  std::vector<std::string_view> rules;
  if (figure == FightFigure::CritFactor && attacker.skillCrit) rules.push_back(kSkillCritRule);
  if (figure == FightFigure::HitOnTarget && target != nullptr) {
    if (target->skillEvasion) rules.push_back(kSkillEvasionRule);
    if (target->skillBlock) rules.push_back(kSkillBlockRule);
  }
  if (figure == FightFigure::LifestealPerSecond && attacker.skillLifesteal) {
    rules.push_back(kSkillLifestealRule);
  }
  return rules;
}

TReportNumber RealNumber(Extended value) { return {TStatisticKind::Real, 0, value}; }
TReportNumber IntegerNumber(int64_t value) { return {TStatisticKind::Integer, value, {}}; }

using TFormula = TReportNumber (*)(TFigureSteps&, const TSides&);

// A derived statistic: how it is named and shown, and its formula.
struct TDerived {
  TFigureInfo info;
  TFormula formula;
};

constexpr auto I = TStatisticForm::Integer;
constexpr auto F2 = TStatisticForm::Fixed2;

// ---------------------------------------------------------------------------
// The derived statistics, each declared once, in the order they are
// computed: what a later one takes is computed before it.
constexpr std::array<TDerived, kFightFigureCount> kDerivedStatistics = {{
    {{F::AttacksPerSecond, "attacks_per_second", "每秒攻击次数", F2, false, ""},
     [](TFigureSteps& s, const TSides& sides) {
       return RealNumber(s.Div(kPerSecond, Real(kOneName, kOne),
                               TFigureSteps::Value(sides.attacker, V::AttackInterval)));
     }},
    {{F::AverageHit, "average_hit", "平均每击伤害", F2, false, ""},
     [](TFigureSteps& s, const TSides& sides) {
       const Extended sum = s.Add(kMinPlusMax, TFigureSteps::Value(sides.attacker, V::DamageMin),
                                  TFigureSteps::Value(sides.attacker, V::DamageMax));
       const Extended average = s.Div(kAverage, Real(kMinPlusMax, sum), FromInt(kTwoName, 2));
       return RealNumber(s.Add(kWithBonus, Real(kAverage, average),
                               TFigureSteps::Value(sides.attacker, V::DamageBonus)));
     }},
    {{F::PhysicalEhp, "physical_ehp", "物理有效生命", F2, false, ""},
     [](TFigureSteps& s, const TSides& sides) {
       const Extended through = LetThrough(
           s, kReductionFraction, TFigureSteps::Value(sides.attacker, V::ArmorReductionPct));
       return RealNumber(s.Div(kHpOverLetThrough, TFigureSteps::Value(sides.attacker, V::Hp),
                               Real(kLetThrough, through)));
     }},
    {{F::MagicalEhp, "magical_ehp", "魔法有效生命", F2, false, ""},
     [](TFigureSteps& s, const TSides& sides) {
       const Extended through =
           LetThrough(s, kResistFraction, TFigureSteps::Value(sides.attacker, V::MagicResistPct));
       return RealNumber(s.Div(kHpOverLetThrough, TFigureSteps::Value(sides.attacker, V::Hp),
                               Real(kLetThrough, through)));
     }},
    {{F::CritFactor, "crit_factor", "暴击系数", F2, false,
      "数据标为不确定：多个暴击各自判定，同时触发只取最高倍数（按倍数从高到低依次计算），此为本计算"
      "器的读法"},
     [](TFigureSteps& s, const TSides& sides) {
       return RealNumber(ChainedSum(s, CritTerms(s, sides.attacker.effects.crits), true));
     }},
    {{F::HitOnTarget, "hit_on_target", "每击对目标伤害", F2, false,
      "数据标为不确定：格挡不叠加，按格挡值从高到低各自判定、只生效一个；闪避相乘叠加；金箍棒的克敌"
      "击先使闪避为0，此为本计算器的读法"},
     [](TFigureSteps& s, const TSides& sides) {
       const Arg evasion = Evasion(s, sides);
       const Arg block = Block(s, sides);
       Extended hit = s.Mul(kCritHit, s.Figure(F::AverageHit), s.Figure(F::CritFactor));
       hit = s.Sub(kBlocked, Real(kCritHit, hit), block);
       hit = s.AtLeastZero(kNotNegative, Real(kBlocked, hit));
       const Extended armor = LetThrough(s, kReductionFraction, TargetArmorReduction(sides));
       hit = s.Mul(kArmored, Real(kNotNegative, hit), Real(kLetThrough, armor));
       const Extended through = s.Sub(kHitThrough, Real(kOneName, kOne), evasion);
       return RealNumber(s.Mul(kNotEvaded, Real(kArmored, hit), Real(kHitThrough, through)));
     }},
    {{F::ProcDamage, "proc_damage", "每击附加魔法伤害", F2, false,
      "数据标为不确定：金箍棒、连环闪电（只计第一个目标）与标枪的附加伤害都按魔法伤害计，每件物品各"
      "自判定，此为本计算器的读法"},
     [](TFigureSteps& s, const TSides& sides) {
       const std::vector<TChance>& procs = sides.attacker.effects.procs;
       if (procs.empty()) return RealNumber(Extended());
       const Extended through = LetThrough(s, kResistFraction, TargetMagicResist(sides));
       Extended sum;
       for (size_t i = 0; i < procs.size(); ++i) {
         const Extended chance = s.Percent(kChance, kChancePct, procs[i].chancePct);
         Extended term =
             s.Mul(kProcExpected, Real(kChance, chance), FromInt(kProcDamageName, procs[i].amount));
         term = s.Mul(kProcResisted, Real(kProcExpected, term), Real(kLetThrough, through));
         sum = i == 0 ? term : s.Add(kSum, Real(kSum, sum), Real(kProcResisted, term));
       }
       return RealNumber(sum);
     }},
    {{F::DamagePerSecond, "damage_per_second", "每秒伤害", F2, false, ""},
     [](TFigureSteps& s, const TSides&) {
       const Extended hit = s.Add(kPerHit, s.Figure(F::HitOnTarget), s.Figure(F::ProcDamage));
       return RealNumber(s.Mul(kPerHit, Real(kPerHit, hit), s.Figure(F::AttacksPerSecond)));
     }},
    {{F::LifestealPerSecond, "lifesteal_per_second", "每秒吸血", F2, false,
      "数据标为不确定：吸血法球只计第一个选的，弗拉迪米尔的光环（仅近战）另加，此为本计算器的读法"},
     [](TFigureSteps& s, const TSides& sides) {
       const Extended fraction =
           s.Percent(kLifestealFraction, kLifestealPct, sides.attacker.effects.lifestealPct);
       const Extended perHit =
           s.Mul(kLifestealPerHit, Real(kLifestealFraction, fraction), s.Figure(F::HitOnTarget));
       return RealNumber(
           s.Mul(kLifestealPerHit, Real(kLifestealPerHit, perHit), s.Figure(F::AttacksPerSecond)));
     }},
    {{F::HitsToKill, "hits_to_kill", "击杀所需攻击次数", I, true, ""},
     [](TFigureSteps& s, const TSides& sides) {
       const Extended hit = s.Add(kPerHit, s.Figure(F::HitOnTarget), s.Figure(F::ProcDamage));
       if (hit == Extended()) throw TWithoutEnd{};
       const Extended hits = s.Div(kHitsExact, TargetHp(sides), Real(kPerHit, hit));
       return IntegerNumber(s.RoundUp(kHitsExact, Real(kHitsExact, hits)));
     }},
    {{F::TimeToKill, "time_to_kill", "击杀所需时间", F2, true,
      "目标回血按其英雄自身的基础回血代替报告的0.25计算"},
     [](TFigureSteps& s, const TSides& sides) {
       const Extended regen = TargetRegen(s, sides);
       const Extended over = s.Sub(kOutpace, s.Figure(F::DamagePerSecond), Real(kRegen, regen));
       if (!(Extended() < over)) throw TWithoutEnd{};
       return RealNumber(s.Div(kOutpace, TargetHp(sides), Real(kOutpace, over)));
     }},
}};

// Each entry stands at its figure's index.
constexpr bool DerivedInOrder() {
  for (size_t i = 0; i < kDerivedStatistics.size(); ++i) {
    if (static_cast<size_t>(kDerivedStatistics[i].info.figure) != i) return false;
  }
  return true;
}
static_assert(DerivedInOrder(), "each derived statistic at its FightFigure");

// The names of the figures as operands of later ones.
constexpr std::array<N, kFightFigureCount> kFigureNames = [] {
  std::array<N, kFightFigureCount> names{};
  for (size_t i = 0; i < names.size(); ++i) {
    names[i] = {kDerivedStatistics[i].info.key, kDerivedStatistics[i].info.label};
  }
  return names;
}();

Arg TFigureSteps::Figure(F figure) const {
  const TFigureResult& result = done_.Of(figure);
  if (!result.computed) throw TTakesUncomputed{figure};
  const N& name = kFigureNames[static_cast<size_t>(figure)];
  if (result.number.kind == TStatisticKind::Integer) return FromInt(name, result.number.integer);
  return Real(name, result.number.real);
}

TFaultKind FaultKindOf(FloatingPointFault::Kind kind) {
  switch (kind) {
    case FloatingPointFault::Kind::DivisionByZero:
      return TFaultKind::DivisionByZero;
    case FloatingPointFault::Kind::Overflow:
      return TFaultKind::Overflow;
    case FloatingPointFault::Kind::InvalidOperation:
      break;
  }
  return TFaultKind::InvalidOperation;
}

// The figure's text and, when explained, its last step.
void WriteText(const TDerived& derived, TFigureResult& result, std::string_view separator,
               bool explain) {
  const N& name = kFigureNames[static_cast<size_t>(derived.info.figure)];
  Arg shown = Real(name, result.number.real);
  if (derived.info.form == TStatisticForm::Integer) {
    result.text = IntText(result.number.integer);
    shown = {&name, {TNumberKind::Integer, result.number.integer, {}}};
  } else {
    result.text = FixedFloatText(result.number.real, 2, 2, separator);
  }
  if (!explain) return;
  TExplainedStep& step = result.steps.emplace_back();
  step.name = derived.info.form == TStatisticForm::Integer ? &kIntegerText : &kFixed2Text;
  step.operation = TStepOperation::WriteText;
  step.operands[0] = shown;
  step.operandCount = 1;
  step.result.kind = TNumberKind::Text;
}

// One figure, its faults caught.
void Compute(const TDerived& derived, const TSides& sides, TFightFigures& figures,
             std::string_view separator, bool explain) {
  TFigureResult& result = figures.figures[static_cast<size_t>(derived.info.figure)];
  if (derived.info.targetHp && sides.target == nullptr) {
    result.noTarget = true;
    return;
  }
  result.skillRules = SkillRulesOf(derived.info.figure, sides);
  TFigureSteps steps(explain ? &result.steps : nullptr, figures);
  try {
    result.number = derived.formula(steps, sides);
    result.computed = true;
    WriteText(derived, result, separator, explain);
  } catch (const TWithoutEnd&) {
    result.computed = true;
    result.infinite = true;
    result.text = "∞";
  } catch (const TTakesUncomputed& uncomputed) {
    result.takes = uncomputed.figure;
  } catch (const FloatingPointFault& fault) {
    result.fault = FaultKindOf(fault.kind());
  }
}

// The margin of a duel: the later time less the sooner.
void Margin(TDuel& duel, std::string_view separator, bool explain) {
  const TFigureResult& mine = duel.mineOnOther.Of(F::TimeToKill);   // mine kills the other
  const TFigureResult& other = duel.otherOnMine.Of(F::TimeToKill);  // the other kills mine
  if (!mine.computed || !other.computed) return;
  if (mine.infinite && other.infinite) {
    duel.outcome = TDuelOutcome::Neither;
    return;
  }
  duel.margin.computed = true;
  if (mine.infinite || other.infinite) {
    duel.outcome = mine.infinite ? TDuelOutcome::MineFallsFirst : TDuelOutcome::OtherFallsFirst;
    duel.margin.infinite = true;
    duel.margin.text = "∞";
    return;
  }
  const Extended a = mine.number.real;
  const Extended b = other.number.real;
  duel.outcome = a == b  ? TDuelOutcome::Together
                 : a < b ? TDuelOutcome::OtherFallsFirst
                         : TDuelOutcome::MineFallsFirst;
  TFightFigures none;
  TFigureSteps steps(explain ? &duel.margin.steps : nullptr, none);
  const bool mineSooner = a < b;
  const Extended margin = steps.Sub(kMarginName, Real(kLaterName, mineSooner ? b : a),
                                    Real(kSoonerName, mineSooner ? a : b));
  duel.margin.number = RealNumber(margin);
  duel.margin.text = FixedFloatText(margin, 2, 2, separator);
  if (explain) {
    TExplainedStep& step = duel.margin.steps.emplace_back();
    step.name = &kFixed2Text;
    step.operation = TStepOperation::WriteText;
    step.operands[0] = Real(kMarginName, margin);
    step.operandCount = 1;
    step.result.kind = TNumberKind::Text;
  }
}

}  // namespace

const TFigureInfo& FigureInfo(FightFigure figure) {
  return kDerivedStatistics[static_cast<size_t>(figure)].info;
}

TFightFigures ComputeFightFigures(const TFighter& attacker, const TFighter* target,
                                  std::string_view separator, bool explain) {
  TFightFigures figures;
  figures.plainTarget = target == nullptr;
  const TSides sides{attacker, target};
  for (const TDerived& derived : kDerivedStatistics) {
    Compute(derived, sides, figures, separator, explain);
  }
  return figures;
}

TDuel DuelOf(const TFighter& mine, const TFighter& other, std::string_view separator,
             bool explain) {
  TDuel duel;
  duel.mineOnOther = ComputeFightFigures(mine, &other, separator, explain);
  duel.otherOnMine = ComputeFightFigures(other, &mine, separator, explain);
  Margin(duel, separator, explain);
  return duel;
}

std::string FigureExplanationText(const TFigureInfo& info, const TFigureResult& result) {
  std::string out = std::string(info.label) + "(" + std::string(info.key) + ")";
  TExplainedFault fault;
  if (result.computed) {
    out += " = " + result.text + "\n";
  } else if (result.noTarget) {
    out += " 未算: 普通目标没有Hp\n";
  } else if (result.takes) {
    out += " 未能算出: 它所取的" + std::string(FigureInfo(*result.takes).label) + "未能算出\n";
  } else if (result.fault) {
    fault.kind = *result.fault;
    out += " 未能算出: " + std::string(FaultKindName(fault.kind)) + "\n";
  }
  int number = 1;
  for (const TExplainedStep& step : result.steps) {
    const TStepTexts texts = StepTexts(step, result.text, result.fault ? &fault : nullptr);
    out += "  " + IntText(number++) + ". " + texts.name + ": " + texts.formula;
    if (!texts.rounding.empty()) out += " [" + texts.rounding + "]";
    out += '\n';
  }
  if (result.computed && result.infinite) out += "  伤害不超过目标回血: 永远杀不死 (∞)\n";
  if (!info.rule.empty()) out += "  说明: " + std::string(info.rule) + "\n";
  for (std::string_view rule : result.skillRules) out += "  说明: " + std::string(rule) + "\n";
  return out;
}

}  // namespace dotacalc
