// SPDX-License-Identifier: MIT
// The fight effects of a build gathered from its data set's tables, and the
// build's report values for the figures.
#include "builds/build_fight.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/parse_float.h"

namespace dotacalc::builds {
namespace {

// The lines of a report nobody reads.
class TDiscardingSink : public TReportSink {
 public:
  void AddLine(std::string_view) override {}
};

// Adds one fight effect of an item to `effects`; `orbTaken` says a
// lifesteal orb already counts, `auraTaken` a lifesteal aura.
void AddEffect(const heroes::ItemFightEffect& effect, TFightEffects& effects, bool& orbTaken,
               bool& auraTaken) {
  if (effect.crit) effects.crits.push_back({effect.crit->chancePct, effect.crit->amount});
  if (effect.evasionPct) effects.evasionsPct.push_back(*effect.evasionPct);
  if (effect.trueStrike) effects.trueStrike = true;
  if (effect.proc) effects.procs.push_back({effect.proc->chancePct, effect.proc->amount});
  if (effect.lifestealPct && *effect.lifestealPct != 0) {
    bool& taken = effect.lifestealOrb ? orbTaken : auraTaken;
    if (!taken) effects.lifestealPct += *effect.lifestealPct;
    taken = true;
  }
}

// The blocks of an item's effects for melee and for ranged attackers.
void AddBlocks(const heroes::Item& item, TFightEffects& effects) {
  for (const heroes::ItemFightEffect& effect : item.fight) {
    if (!effect.block) continue;
    const TChance block{effect.block->chancePct, effect.block->amount};
    if (effect.For(true)) effects.meleeBlocks.push_back(block);
    if (effect.For(false)) effects.rangedBlocks.push_back(block);
  }
}

// The skills' effects in force that no box holds, in pick order; none
// without a hero or a learned skill.
std::vector<TSkillEffectValue> SkillFightEffects(const TBuild& build) {
  if (build.hero == nullptr || build.data == nullptr || build.skills.Empty()) return {};
  return SumSkillBonuses(*build.data, build.hero, build.level, build.skills).fight;
}

// A fight column's value as a whole number: the skill table's are.
int32_t WholeValue(const TSkillEffectValue& part) {
  if (!part.value.IsWhole()) {
    throw std::logic_error("skills.tsv: " + std::string(part.skill->key) + " " +
                           std::string(part.effect->fightColumn) + " is not a whole number");
  }
  return static_cast<int32_t>(std::stol(part.value.Text(".")));
}

// One skill's crit: its chance (100 for one whose next attack always
// crits, which has only a multiplier) and its multiplier, when it has one.
std::optional<TChance> SkillCrit(const std::vector<TSkillEffectValue>& parts,
                                 const heroes::Skill& skill) {
  std::optional<int32_t> chance, multiplier;
  for (const TSkillEffectValue& part : parts) {
    if (part.skill != &skill) continue;
    if (part.effect->fightColumn == "crit_chance") chance = WholeValue(part);
    if (part.effect->fightColumn == "crit_multiplier") multiplier = WholeValue(part);
  }
  if (!multiplier) return std::nullopt;
  return TChance{chance.value_or(100), *multiplier};
}

// Adds the skills' crits, evasion, blocks and lifesteal to `effects`: a
// crit each ability, an evasion of the evasion group as one that does not
// stack with the others (Blur), another one (Backtrack) with them, a block
// at every attack against both kinds of attacker, lifesteal added.
void AddSkillEffects(const std::vector<TSkillEffectValue>& parts, TFightEffects& effects) {
  std::vector<const heroes::Skill*> crits;
  for (const TSkillEffectValue& part : parts) {
    const std::string_view column = part.effect->fightColumn;
    if (column == "crit_chance" || column == "crit_multiplier") {
      if (std::find(crits.begin(), crits.end(), part.skill) != crits.end()) continue;
      crits.push_back(part.skill);
      if (const std::optional<TChance> crit = SkillCrit(parts, *part.skill)) {
        effects.crits.push_back(*crit);
        effects.skillCrit = true;
      }
    } else if (column == "evasion_pct") {
      auto& list =
          part.effect->stackGroup == "evasion" ? effects.aloneEvasionsPct : effects.evasionsPct;
      list.push_back(WholeValue(part));
      effects.skillEvasion = true;
    } else if (column == "damage_block") {
      const TChance block{100, WholeValue(part)};
      effects.meleeBlocks.push_back(block);
      effects.rangedBlocks.push_back(block);
      effects.skillBlock = true;
    } else if (column == "lifesteal_pct") {
      effects.lifestealPct += WholeValue(part);
      effects.skillLifesteal = true;
    }
  }
}

}  // namespace

TFightEffects FightEffectsOf(const TBuild& build) {
  TFightEffects effects;
  effects.melee = build.hero == nullptr || build.hero->melee;
  if (build.hero != nullptr && !build.hero->baseHpRegen.empty() &&
      build.hero->baseHpRegen != "0.25") {
    effects.baseHpRegen = ParseFloat(build.hero->baseHpRegen, ".").ToDouble();
  }
  bool orbTaken = false;
  bool auraTaken = false;
  for (const heroes::ItemChoice& choice : build.items) {
    for (const heroes::ItemFightEffect& effect : choice.item->fight) {
      if (effect.For(effects.melee)) AddEffect(effect, effects, orbTaken, auraTaken);
    }
    AddBlocks(*choice.item, effects);
  }
  AddSkillEffects(SkillFightEffects(build), effects);
  return effects;
}

std::vector<std::string_view> NamedFightEffects(const TBuild& build) {
  const bool melee = build.hero == nullptr || build.hero->melee;
  std::vector<std::string_view> named;
  const auto name = [&named](std::string_view key) {
    if (std::find(named.begin(), named.end(), key) == named.end()) named.push_back(key);
  };
  for (const heroes::ItemChoice& choice : build.items) {
    for (const heroes::ItemFightEffect& effect : choice.item->fight) {
      if (!effect.For(melee)) continue;
      for (std::string_view key : effect.named) name(key);
    }
  }
  for (const TSkillEffectValue& part : SkillFightEffects(build)) {
    if (part.effect->fightColumn != "bash_chance") continue;
    name(part.effect->stackGroup == "bash" ? kBashEffect : kStunOutsideBashEffect);
  }
  return named;
}

TBuildFighter FighterOf(const TBuild& build, std::string_view separator) {
  return FighterAtLevel(build, separator, build.level);
}

TBuildFighter FighterAtLevel(const TBuild& build, std::string_view separator, int32_t level) {
  TBuildFighter fighter;
  TDiscardingSink sink;
  RunCalculation(BoxTexts(build, separator), level, build.primary, separator, sink, fighter.values);
  fighter.effects = FightEffectsOf(build);
  return fighter;
}

TBuildFighter FighterOf(const TBuild& build, const TReportValues& values) {
  return {values, FightEffectsOf(build)};
}

}  // namespace dotacalc::builds
