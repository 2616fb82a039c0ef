// SPDX-License-Identifier: MIT
// A build's caption and its items' gold: what names a picked build, when
// typed boxes make it "自定义", and the sum of its items' costs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "builds/build_caption.h"
#include "heroes/default_game_data.h"

namespace dotacalc::builds {
namespace {

const heroes::TGameData& Data() { return heroes::DefaultGameData(); }

// A build of hero `heroKey` ("" for none) at `level` with the items of
// `itemKeys`, Power Treads set to `treads` when given.
TBuild Picked(const char* heroKey, int level, const std::vector<const char*>& itemKeys,
              std::optional<PrimaryAttribute> treads = std::nullopt) {
  TBuild build;
  build.data = &Data();
  build.hero = Data().HeroByKey(heroKey);
  build.level = level;
  for (const char* key : itemKeys) {
    const heroes::Item* item = Data().ItemByKey(key);
    // Only an item that takes an attribute keeps `treads`; every other item's choice stays empty,
    // so Strength passed with a bracer changes nothing for the bracer.
    build.items.push_back({item, item->TakesAttribute() ? treads : std::nullopt});
  }
  return build;
}

TEST(BuildCaption, NamesTheHeroTheLevelAndTheItemsOrSaysCustom) {
  struct Case {
    const char* name;
    TBuild build;
    std::vector<std::pair<int, const char*>> typed;
    const char* caption;
  };
  // Both typed cases on Edit14 use Pudge at 11 with a bracer: per the case names, "6" is the text
  // the picks already give, so the picked caption stays, while "7" differs and turns the caption
  // to 自定义.
  const Case cases[] = {
      {"hero and items", Picked("pudge", 11, {"bracer", "yasha"}), {}, "帕吉 · 11级 · 护腕、夜叉"},
      {"hero alone", Picked("pudge", 1, {}), {}, "帕吉 · 1级"},
      {"power treads' attribute",
       Picked("axe", 6, {"power_treads"}, PrimaryAttribute::Agility),
       {},
       "斧王 · 6级 · 动力鞋（敏捷）"},
      {"power treads left to the primary",
       Picked("axe", 6, {"power_treads"}),
       {},
       "斧王 · 6级 · 动力鞋"},
      {"a box typed as the picks give it",
       Picked("pudge", 11, {"bracer"}),
       {{14, "6"}},
       "帕吉 · 11级 · 护腕"},
      {"a box typed over the picks", Picked("pudge", 11, {"bracer"}), {{14, "7"}}, "自定义"},
      {"a box the picks leave alone typed", Picked("pudge", 11, {}), {{7, "200"}}, "自定义"},
      {"items without a hero", Picked("", 11, {"bracer"}), {}, "自定义"},
      {"every box typed",
       TypedBuild(Data(), InitialHeroInputTexts(), PrimaryAttribute::Strength),
       {},
       "自定义"},
  };
  for (const Case& c : cases) {
    // The cases are const and Type changes the build it is called on, so each case's build is
    // copied before its boxes are typed.
    TBuild build = c.build;
    for (const auto& [edit, text] : c.typed) build.Type(edit, text);
    EXPECT_EQ(BuildCaption(build, "."), c.caption) << c.name;
  }
}

TEST(BuildCaption, ARangeOfLevelsIsNamedAsARange) {
  // rows::kAllLevels makes the level part a range, "1到25级", in place of a single "1级".
  EXPECT_EQ(BuildCaption(Picked("pudge", 1, {"yasha"}), ".", rows::kAllLevels),
            "帕吉 · 1到25级 · 夜叉");
}

TEST(BuildCost, SumsTheItemsCostsFromTheTable) {
  struct Case {
    std::vector<const char*> items;
    int64_t cost;
  };
  // Costs come from the item table: a duplicate counts once per slot (2 × 525), and bracer plus
  // yasha is 525 + 2050 = 2575.
  const Case cases[] = {
      {{}, 0},
      {{"bracer", "yasha"}, 525 + 2050},
      {{"bracer", "bracer"}, 2 * 525},
      {{"power_treads"}, 1400},
      {{"necronomicon_3"}, 5200},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildCost(Picked("pudge", 1, c.items, PrimaryAttribute::Strength)), c.cost);
  }
  // The caption writes that same 2575 sum in gold, with no separator between thousands.
  EXPECT_EQ(BuildCostCaption(Picked("pudge", 1, {"bracer", "yasha"})), "物品总价：2575金");
}

}  // namespace
}  // namespace dotacalc::builds
