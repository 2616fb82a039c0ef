// SPDX-License-Identifier: MIT
// A share link's names found in the game data: the hero and items become
// keys in link order, and each part not used, the link's own and the names
// that find nothing, is named with its reason in English and in Chinese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builds/link_names.h"
#include "heroes/default_game_data.h"
#include "rows/share_link.h"

namespace dotacalc::builds {
namespace {

using rows::kNoticeParts;
using rows::LinkNotice;
using rows::ReadShareLink;
using rows::ReasonText;
using rows::TShareLink;

// Each bad part is named with its reason in both languages, the page's
// notice in the link's order.
TEST(LinkNamesTest, ABadLinkNamesItsBadPartsInBothLanguages) {
  struct TBadPartCase {
    const char* part;
    const char* english;
    const char* chinese;
  };
  const TBadPartCase cases[] = {
      {"level=30", "the level must be a whole number from 1 to 25", "等级须为1到25的整数"},
      {"primary=Agi", "the primary attribute must be str, agi or int", "主属性须为str、agi或int"},
      {"decimal-separator=%20", "the decimal separator must be one visible character",
       "小数点须为一个字符"},
      {"foo=1", "not a name the link knows", "未知的名称"},
      {"bonus-hp", "no \"=\"", "缺少“=”"},
      {"bonus-mp=%E0", "a bad percent escape", "编码有误"},
      {"level=7", "a name given twice", "重复的名称"},
      {"hero=pudeg", "not a hero of the game data (did you mean \"pudge\"?)",
       "未知的英雄，您是不是要找：pudge？"},
      {"item=yasa", "not an item of the game data (did you mean \"yasha\"?)",
       "未知的物品，您是不是要找：yasha？"},
      {"item=bracer:agi", "the item takes no attribute", "该物品没有可选的属性"},
      {"toString=1", "not a name the link knows", "未知的名称"},
  };
  std::string fragment = "item=bracer";
  for (const TBadPartCase& c : cases) fragment += std::string("&") + c.part;
  TShareLink link = ReadShareLink(fragment);
  ReadLinkNames(heroes::DefaultGameData(), link);
  ASSERT_EQ(link.ignored.size(), std::size(cases));
  std::string chineseNotice = "链接中未能采用：";
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TBadPartCase& c = cases[i];
    SCOPED_TRACE(c.part);
    EXPECT_EQ(link.ignored[i].part, c.part);
    EXPECT_TRUE(ReasonText(link.ignored[i], TLanguage::English).starts_with(c.english));
    EXPECT_TRUE(ReasonText(link.ignored[i], TLanguage::Chinese).starts_with(c.chinese));
    if (i > 0 && i < kNoticeParts) chineseNotice += "、";
    if (i < kNoticeParts) {
      chineseNotice += std::string("“") + c.part + "”（" +
                       ReasonText(link.ignored[i], TLanguage::Chinese) + "）";
    }
  }
  EXPECT_EQ(LinkNotice(link, nullptr, TLanguage::Chinese), chineseNotice + "；另有 1 处未用");
  const std::string english = LinkNotice(link, nullptr, TLanguage::English);
  for (size_t i = 0; i < kNoticeParts; ++i) {
    EXPECT_NE(english.find(std::string("\"") + cases[i].part + "\""), std::string::npos);
  }
  EXPECT_TRUE(english.ends_with("; 1 more not used"));

  TShareLink shared = ReadShareLink("hero=BM");
  ReadLinkNames(heroes::DefaultGameData(), shared);
  ASSERT_EQ(shared.ignored.size(), 1u);
  EXPECT_TRUE(ReasonText(shared.ignored[0], TLanguage::English)
                  .starts_with("the name of several heroes: \""));
  EXPECT_TRUE(
      ReasonText(shared.ignored[0], TLanguage::Chinese).starts_with("有多位英雄叫这个名字："));
}

// A link's hero and items as the page uses them: keys, the seventh item
// found and the ones that find nothing left out, in link order.
TEST(LinkNamesTest, FindsTheHeroAndItemsAndKeepsTheLinksOrder) {
  TShareLink link = ReadShareLink(
      "item=nosuch&hero=Pudge&item=Power%20Treads:AGI&item=branches&item=branches"
      "&item=branches&item=branches&item=branches&item=bracer&level=40");
  ReadLinkNames(heroes::DefaultGameData(), link);
  EXPECT_EQ(link.hero, "pudge");
  EXPECT_EQ(link.items, (std::vector<std::string>{"power_treads:agi", "branches", "branches",
                                                  "branches", "branches", "branches"}));
  ASSERT_EQ(link.ignored.size(), 3u);
  EXPECT_EQ(link.ignored[0].part, "item=nosuch");
  EXPECT_EQ(link.ignored[1].part, "item=bracer");
  EXPECT_EQ(ReasonText(link.ignored[1], TLanguage::Chinese), "最多6件物品");
  EXPECT_EQ(link.ignored[2].part, "level=40");

  TShareLink heroAfterItems = ReadShareLink("item=nosuch&level=40&hero=pudeg&item=yasa");
  ReadLinkNames(heroes::DefaultGameData(), heroAfterItems);
  ASSERT_EQ(heroAfterItems.ignored.size(), 4u);
  for (size_t i = 1; i < heroAfterItems.ignored.size(); ++i) {
    EXPECT_LT(heroAfterItems.ignored[i - 1].position, heroAfterItems.ignored[i].position);
  }
  EXPECT_EQ(heroAfterItems.ignored[2].part, "hero=pudeg");
}

}  // namespace
}  // namespace dotacalc::builds
