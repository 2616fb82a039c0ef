// SPDX-License-Identifier: MIT
// The fight effects of a build gathered from its data set's tables, and the
// build's report values for the figures.
#include "builds/build_fight.h"

#include <algorithm>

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
  return effects;
}

std::vector<std::string_view> NamedFightEffects(const TBuild& build) {
  const bool melee = build.hero == nullptr || build.hero->melee;
  std::vector<std::string_view> named;
  for (const heroes::ItemChoice& choice : build.items) {
    for (const heroes::ItemFightEffect& effect : choice.item->fight) {
      if (!effect.For(melee)) continue;
      for (std::string_view name : effect.named) {
        if (std::find(named.begin(), named.end(), name) == named.end()) named.push_back(name);
      }
    }
  }
  return named;
}

TBuildFighter FighterOf(const TBuild& build, std::string_view separator) {
  TBuildFighter fighter;
  TDiscardingSink sink;
  RunCalculation(BoxTexts(build, separator), build.level, build.primary, separator, sink,
                 fighter.values);
  fighter.effects = FightEffectsOf(build);
  return fighter;
}

TBuildFighter FighterOf(const TBuild& build, const TReportValues& values) {
  return {values, FightEffectsOf(build)};
}

}  // namespace dotacalc::builds
