// SPDX-License-Identifier: MIT
// The share link as the page and the tool both read and write it: a
// written build reads back as the same build, names are looked up among
// the link's own names alone, a baseline holds no baseline, and the
// notice of the parts not used is bounded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace dotacalc::rows
