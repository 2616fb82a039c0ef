// SPDX-License-Identifier: MIT
// The share link as the page and the tool both read and write it: a
// written build reads back as the same build, names are looked up among
// the link's own names alone, a baseline holds no baseline, and the parts
// not used are named in English and in Chinese, the notice bounded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/default_game_data.h"
#include "rows/link_names.h"
#include "rows/share_link.h"

namespace dotacalc::rows {
namespace {

// The boxes `link` gives on top of `given`: the build it describes.
THeroInputTexts TextsOfLink(const TShareLink& link, THeroInputTexts given) {
  for (const auto& [box, text] : link.texts) given.Edit(box) = text;
  return given;
}

struct TRoundTripCase {
  const char* name;
  TLinkBuild build;
  const char* fragment;  // what the page writes for it
};

std::vector<TRoundTripCase> RoundTripCases() {
  const THeroInputTexts initial = InitialHeroInputTexts();
  TLinkBuild plain;
  plain.level = 6;
  plain.primary = PrimaryAttribute::Agility;
  plain.texts = plain.given = initial;
  plain.texts.Edit(14) = "5";

  TLinkBuild picked = plain;
  picked.level = 11;
  picked.primary = PrimaryAttribute::Strength;
  picked.hero = "pudge";
  picked.items = {"bracer", "power_treads:agi"};
  picked.texts = picked.given;
  picked.texts.Edit(21) = "2.5";

  TLinkBuild awkward = plain;
  awkward.separator = ",";
  awkward.texts.Edit(15) = "1&2=3 额外%+#";
  awkward.texts.Edit(21) = "1,5";
  awkward.texts.Edit(1) = "";
  awkward.baseline = "level=11&primary=str&hero=pudge&item=yasha";
  return {
      {"a box changed", plain, "level=6&primary=agi&bonus-str=5"},
      {"a hero, items and a real box", picked,
       "level=11&primary=str&hero=pudge&item=bracer&item=power_treads:agi&bonus-armor=2.5"
       "&decimal-separator=."},
      {"texts that need escapes, and a baseline", awkward,
       "level=6&primary=agi&initial-str=&bonus-str=5"
       "&bonus-agi=1%262%3D3%20%E9%A2%9D%E5%A4%96%25%2B%23&bonus-armor=1%2C5&decimal-separator=%2C"
       "&vs=level%3D11%26primary%3Dstr%26hero%3Dpudge%26item%3Dyasha"},
  };
}

TEST(ShareLinkRoundTripTest, AWrittenBuildReadsBackAsTheSameBuild) {
  for (const TRoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const std::string fragment = ShareLinkFragment(c.build);
    EXPECT_EQ(fragment, c.fragment);
    const TShareLink link = ReadShareLink("https://example.org/dotacalc.html#" + fragment);
    EXPECT_TRUE(link.ignored.empty());
    EXPECT_EQ(link.level, c.build.level);
    EXPECT_EQ(link.primary, c.build.primary);
    EXPECT_EQ(link.hero, c.build.hero);
    EXPECT_EQ(link.items, c.build.items);
    EXPECT_EQ(link.baseline, c.build.baseline);
    EXPECT_EQ(TextsOfLink(link, c.build.given).edits, c.build.texts.edits);
    if (link.separator) EXPECT_EQ(*link.separator, c.build.separator);
  }
}

// Names that a script object has of its own are names like any other the
// link does not know, in a build and in its baseline.
TEST(ShareLinkTest, LooksNamesUpAmongItsOwnNamesAlone) {
  const char* const names[] = {"toString", "constructor",      "__proto__",    "hasOwnProperty",
                               "valueOf",  "__defineGetter__", "isPrototypeOf"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string part = std::string(name) + "=1";
    for (const TLinkSide side : {TLinkSide::Build, TLinkSide::Baseline}) {
      const TShareLink link = ReadShareLink(part + "&level=6", side);
      ASSERT_EQ(link.ignored.size(), 1u);
      EXPECT_EQ(link.ignored[0].part, part);
      EXPECT_EQ(link.ignored[0].reason, TMessage::LinkUnknownName);
      EXPECT_EQ(link.level, 6);
    }
  }
}

TEST(ShareLinkTest, ABaselineHoldsNoBaseline) {
  const TShareLink build = ReadShareLink("level=2&vs=level%3D3%26vs%3Dlevel%253D4");
  ASSERT_EQ(build.baseline, "level=3&vs=level%3D4");
  const TShareLink baseline = ReadShareLink(*build.baseline, TLinkSide::Baseline);
  EXPECT_EQ(baseline.level, 3);
  EXPECT_FALSE(baseline.baseline.has_value());
  ASSERT_EQ(baseline.ignored.size(), 1u);
  EXPECT_EQ(baseline.ignored[0].part, "vs=level%3D4");
  EXPECT_EQ(baseline.ignored[0].reason, TMessage::LinkBaselineInBaseline);
}

// Each bad part is named with its reason in both languages, the page's
// notice in the link's order.
TEST(ShareLinkTest, ABadLinkNamesItsBadPartsInBothLanguages) {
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

TEST(ShareLinkTest, TheNoticeIsBoundedAndNamesTheBaselinesPartsAfterVs) {
  std::string fragment(200, 'x');
  fragment += "=1";
  for (int i = 0; i < 211000; ++i) fragment += "&n" + std::to_string(i) + "=1";
  const TShareLink link = ReadShareLink(fragment);
  ASSERT_EQ(link.ignored.size(), 211001u);
  const std::string notice = LinkNotice(link, nullptr, TLanguage::Chinese);
  EXPECT_TRUE(
      notice.starts_with("链接中未能采用：“" + std::string(40, 'x') + "...”（未知的名称）、“n0=1”"))
      << notice.substr(0, 200);
  EXPECT_TRUE(notice.ends_with("“n8=1”（未知的名称）；另有 210,991 处未用")) << notice;

  const TShareLink withBaseline = ReadShareLink("level=30&vs=foo%3D1");
  const TShareLink baseline = ReadShareLink(*withBaseline.baseline, TLinkSide::Baseline);
  EXPECT_EQ(LinkNotice(withBaseline, &baseline, TLanguage::Chinese),
            "链接中未能采用：“level=30”（等级须为1到25的整数）、“vs: foo=1”（未知的名称）");
  EXPECT_EQ(LinkNotice(ReadShareLink("level=6"), nullptr, TLanguage::Chinese), "");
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
}  // namespace dotacalc::rows
