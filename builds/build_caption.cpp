// SPDX-License-Identifier: MIT
// A build's caption and its items' gold, from the picks and the game data's
// names and costs.
#include "builds/build_caption.h"

#include "core/int_text.h"
#include "heroes/game_data.h"

namespace dotacalc::builds {
namespace {

// "护腕", or "动力鞋（力量）" for Power Treads set to strength.
std::string ItemCaption(const heroes::ItemChoice& choice) {
  std::string caption(choice.item->nameZh);
  if (choice.attribute) caption += "（" + std::string(AttributeName(*choice.attribute)) + "）";
  return caption;
}

// "11级", or "1到25级" for a range.
std::string LevelsCaption(rows::TLevelRange levels) {
  if (levels.first == levels.last) return IntText(levels.first) + "级";
  return IntText(levels.first) + "到" + IntText(levels.last) + "级";
}

}  // namespace

// Intelligence breaks out of the switch so that it, and any value outside the three enumerators,
// ends at the one fallback return.
std::string_view AttributeName(PrimaryAttribute attribute) {
  switch (attribute) {
    case PrimaryAttribute::Strength:
      return "力量";
    case PrimaryAttribute::Agility:
      return "敏捷";
    case PrimaryAttribute::Intelligence:
      break;
  }
  return "智力";
}

bool IsCustomBuild(const TBuild& build, std::string_view separator) {
  // A build without a hero is custom whatever its boxes hold.
  if (build.hero == nullptr) return true;
  const THeroInputTexts picked = PickedTexts(build, separator);
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    const std::optional<std::string>& typed = build.typed[edit - 1];
    // An untyped box never counts, and a typed text equal to its picked text does not either, so
    // only a box the player changed marks the build custom.
    if (typed && *typed != picked.Edit(edit)) return true;
  }
  return false;
}

std::string BuildCaption(const TBuild& build, std::string_view separator,
                         rows::TLevelRange levels) {
  if (IsCustomBuild(build, separator)) return std::string(kCustomBuildCaption);
  // build.hero is non-null here, because IsCustomBuild returned true for a null hero.
  std::string caption = std::string(build.hero->nameZh) + " · " + LevelsCaption(levels);
  for (size_t i = 0; i < build.items.size(); ++i) {
    // The first item is set off from the level by " · ", each later one by "、": Bracer then Yasha
    // gives " · 护腕、夜叉".
    caption += i == 0 ? " · " : "、";
    caption += ItemCaption(build.items[i]);
  }
  return caption;
}

std::string BuildCaption(const TBuild& build, std::string_view separator) {
  return BuildCaption(build, separator, {build.level, build.level});
}

int64_t BuildCost(const TBuild& build) {
  int64_t cost = 0;
  // Every slot adds its item's cost, so two Bracers add 525 twice.
  for (const heroes::ItemChoice& choice : build.items) cost += choice.item->cost;
  return cost;
}

std::string BuildCostCaption(const TBuild& build) {
  return "物品总价：" + IntText(BuildCost(build)) + "金";
}

}  // namespace dotacalc::builds
