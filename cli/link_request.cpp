// SPDX-License-Identifier: MIT
// A share link read into the tool's request through the build library: the
// rows library reads the link, the tool's own name look-ups word a hero or
// item that names nothing, as its options do, and BuildOfLink makes the
// build of what the command line leaves to the link.
#include "cli/link_request.h"

#include <variant>
#include <vector>

#include "builds/build_link.h"
#include "builds/link_names.h"
#include "cli/game_names.h"
#include "cli/message_text.h"
#include "heroes/default_game_data.h"

namespace dotacalc::cli {
namespace {

// `link` without what the command line gave itself, which wins over it:
// --hero=axe with "hero=pudge&level=6" leaves "level=6".
rows::TShareLink WithoutGiven(rows::TShareLink link, const TGivenOptions& given,
                              const TCliRequest& request) {
  if (given.hero) link.hero.reset();
  if (given.items) link.items.clear();
  if (given.primary) link.primary.reset();
  if (given.levels) link.level.reset();
  if (given.separator) link.separator.reset();
  std::erase_if(link.texts, [&request](const std::pair<int, std::string>& box) {
    return request.boxGiven[box.first - 1];
  });
  return link;
}

// Why the link's hero or one of its items names nothing, in the words of
// --hero and --item, or "".
std::string PicksProblem(const rows::TShareLink& link) {
  if (link.hero) {
    const std::variant<const heroes::Hero*, std::string> hero = HeroNamed(*link.hero);
    if (const std::string* problem = std::get_if<std::string>(&hero)) return "hero=: " + *problem;
  }
  if (std::string problem = TooManyItems(link.items.size()); !problem.empty()) return problem;
  for (const std::string& name : link.items) {
    const std::variant<heroes::ItemChoice, std::string> item = ItemNamed(name);
    if (const std::string* problem = std::get_if<std::string>(&item)) return "item=: " + *problem;
  }
  return {};
}

// What the link's build sets, written into `request`: its hero and items
// where the link names them, its boxes (which then count as given, so the
// hero and items do not cover them), its primary attribute (the link's,
// else its hero's, else the request's hero's) and its level and separator
// where the link sets them.
void ApplyBuild(const builds::TBuild& linked, const rows::TShareLink& link,
                const TGivenOptions& given, TCliRequest& request) {
  if (link.hero) request.hero = linked.hero;
  if (!link.items.empty()) request.items = linked.items;
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    if (!linked.typed[edit - 1]) continue;
    request.texts.Edit(edit) = *linked.typed[edit - 1];
    request.boxGiven[edit - 1] = true;
  }
  if (!given.primary) request.primary = linked.primary;
  if (link.level) request.level = linked.level;
  if (link.separator) request.decimalSeparator = *link.separator;
  // The link's skill= texts, read as --skill after the parse, unless the
  // command line gave skills of its own.
  if (request.skillTexts.empty() && request.attributeBonus < 0) request.skillTexts = link.skills;
}

}  // namespace

std::string ApplyLink(std::string_view text, const TGivenOptions& given, TCliRequest& request,
                      rows::TLinkSide side) {
  const rows::TShareLink read = rows::ReadShareLink(text, side);
  if (!read.ignored.empty()) {
    const rows::TIgnoredLinkPart& first = read.ignored.front();
    return Quoted(first.part) + ": " + rows::ReasonText(first, TLanguage::English);
  }
  rows::TShareLink link = WithoutGiven(read, given, request);
  if (std::string problem = PicksProblem(link); !problem.empty()) return problem;
  const heroes::TGameData& data = heroes::DefaultGameData();
  builds::ReadLinkNames(data, link);
  // A primary attribute the link leaves open is the command line's hero's,
  // else the request's own.
  const PrimaryAttribute open =
      request.hero != nullptr && !given.primary ? request.hero->primary : request.primary;
  ApplyBuild(builds::BuildOfLink(link, data, open), link, given, request);
  return {};
}

}  // namespace dotacalc::cli
