// SPDX-License-Identifier: MIT
// Fuzz target: a share link of any bytes, read as a build's and as a
// baseline's, its hero and items found, and its notice written in both
// languages. Every part not used is one of the link's own parts, in link
// order; the notice stays bounded however many there are; and the build
// the link describes, written again, reads back as the same build.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "builds/build_link.h"
#include "builds/link_names.h"
#include "fuzz_checks.h"
#include "heroes/default_game_data.h"
#include "rows/share_link.h"

namespace {

using namespace dotacalc;
using namespace dotacalc::rows;

// The most bytes a notice can take: each named part cut to 40 characters of
// up to four bytes, its longest reason, and the count of the others.
constexpr size_t kMostNoticeBytes = kNoticeParts * (4 * kNoticePartCharacters + 400) + 200;

void CheckIgnoredParts(const TShareLink& link, std::string_view text) {
  for (size_t i = 0; i < link.ignored.size(); ++i) {
    const TIgnoredLinkPart& ignored = link.ignored[i];
    fuzz::Require(text.find(ignored.part) != std::string_view::npos,
                  "an ignored part is not a part of the link");
    fuzz::Require(i == 0 || link.ignored[i - 1].position < ignored.position,
                  "the ignored parts are not in link order");
  }
  for (const TLanguage language : {TLanguage::English, TLanguage::Chinese}) {
    const std::string notice = LinkNotice(link, &link, language);
    fuzz::Require(notice.size() <= kMostNoticeBytes, "the notice is not bounded");
    fuzz::Require(notice.empty() == link.ignored.empty(), "the notice does not match the parts");
  }
}

// The build `link` describes over the initial boxes, as the page writes it.
TLinkBuild BuildOfLink(const TShareLink& link) {
  TLinkBuild build;
  build.level = link.level.value_or(kMinLevel);
  build.primary = link.primary.value_or(PrimaryAttribute::Intelligence);
  build.separator = link.separator.value_or(".");
  build.hero = link.hero;
  build.items = link.items;
  build.given = InitialHeroInputTexts();
  build.texts = build.given;
  for (const auto& [box, text] : link.texts) build.texts.Edit(box) = text;
  build.baseline = link.baseline;
  return build;
}

void CheckRoundTrip(const TShareLink& link) {
  const TLinkBuild build = BuildOfLink(link);
  const TShareLink again = ReadShareLink(ShareLinkFragment(build));
  fuzz::Require(again.ignored.empty(), "a written link has parts that are not used");
  fuzz::Require(again.level == build.level && again.primary == build.primary,
                "a written link's level or primary attribute reads back otherwise");
  fuzz::Require(again.hero == build.hero && again.items == build.items,
                "a written link's hero or items read back otherwise");
  const bool baselineWritten = build.baseline && !build.baseline->empty();
  fuzz::Require(again.baseline == (baselineWritten ? build.baseline : std::nullopt),
                "a written link's baseline reads back otherwise");
  THeroInputTexts texts = build.given;
  for (const auto& [box, text] : again.texts) texts.Edit(box) = text;
  fuzz::Require(texts.edits == build.texts.edits, "a written link's boxes read back otherwise");
  fuzz::Require(!again.separator || *again.separator == build.separator,
                "a written link's separator reads back otherwise");
}

// The build of `link` (its names read) through the build library, written
// and read again: the same hero, items, level, primary attribute and boxes.
void CheckBuildRoundTrip(const TShareLink& link) {
  const heroes::TGameData& data = heroes::DefaultGameData();
  const builds::TBuild build = builds::BuildOfLink(link, data, PrimaryAttribute::Intelligence);
  const std::string separator = link.separator.value_or(".");
  TShareLink readAgain;
  const builds::TBuild again = builds::ReadBuildLink(
      builds::BuildLinkFragment(build, separator), data, PrimaryAttribute::Intelligence, readAgain);
  fuzz::Require(readAgain.ignored.empty(), "a written build's link has parts that are not used");
  fuzz::Require(again.hero == build.hero && again.items == build.items,
                "a written build's hero or items read back otherwise");
  fuzz::Require(again.level == build.level && again.primary == build.primary,
                "a written build's level or primary attribute reads back otherwise");
  fuzz::Require(
      builds::BoxTexts(again, separator).edits == builds::BoxTexts(build, separator).edits,
      "a written build's boxes read back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TShareLink baseline = ReadShareLink(text, TLinkSide::Baseline);
  fuzz::Require(!baseline.baseline, "a baseline holds a baseline");
  CheckIgnoredParts(baseline, text);
  TShareLink link = ReadShareLink(text);
  CheckRoundTrip(link);
  // The names are looked up once: the search for the closest names is the
  // slow part, and the same for either side.
  builds::ReadLinkNames(heroes::DefaultGameData(), link);
  CheckIgnoredParts(link, text);
  fuzz::Require(link.items.size() <= heroes::kMaxItems,
                "a link keeps more items than a hero carries");
  CheckRoundTrip(link);
  CheckBuildRoundTrip(link);
  return 0;
}
