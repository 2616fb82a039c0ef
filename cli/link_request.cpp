// SPDX-License-Identifier: MIT
// A share link read by the rows library and its hero and items found by
// the tool's own name look-ups, so that a link and the options agree.
#include "cli/link_request.h"

#include <variant>

#include "cli/game_names.h"
#include "cli/message_text.h"

namespace dotacalc::cli {
namespace {

// The link's hero and items, or why one of them names nothing.
std::string ApplyPicks(const rows::TShareLink& link, const TGivenOptions& given,
                       TCliRequest& request) {
  if (link.hero && !given.hero) {
    const std::variant<const heroes::Hero*, std::string> hero = HeroNamed(*link.hero);
    if (const std::string* problem = std::get_if<std::string>(&hero)) return "hero=: " + *problem;
    request.hero = std::get<const heroes::Hero*>(hero);
  }
  if (link.items.empty() || given.items) return {};
  if (std::string problem = TooManyItems(link.items.size()); !problem.empty()) return problem;
  request.items.clear();
  for (const std::string& name : link.items) {
    const std::variant<heroes::ItemChoice, std::string> item = ItemNamed(name);
    if (const std::string* problem = std::get_if<std::string>(&item)) return "item=: " + *problem;
    request.items.push_back(std::get<heroes::ItemChoice>(item));
  }
  return {};
}

void ApplySettings(const rows::TShareLink& link, const TGivenOptions& given, TCliRequest& request) {
  for (const auto& [box, text] : link.texts) {
    if (request.boxGiven[box - 1]) continue;
    request.texts.Edit(box) = text;
    request.boxGiven[box - 1] = true;
  }
  if (!given.primary) {
    if (link.primary) {
      request.primary = *link.primary;
    } else if (request.hero != nullptr) {
      request.primary = request.hero->primary;
    }
  }
  if (link.level && !given.levels) request.level = *link.level;
  if (link.separator && !given.separator) request.decimalSeparator = *link.separator;
  // The link's skill= texts, read as --skill after the parse, unless the
  // command line gave skills of its own.
  if (request.skillTexts.empty() && request.attributeBonus < 0) request.skillTexts = link.skills;
}

}  // namespace

std::string ApplyLink(std::string_view text, const TGivenOptions& given, TCliRequest& request,
                      rows::TLinkSide side) {
  const rows::TShareLink link = rows::ReadShareLink(text, side);
  if (!link.ignored.empty()) {
    const rows::TIgnoredLinkPart& first = link.ignored.front();
    return Quoted(first.part) + ": " + rows::ReasonText(first, TLanguage::English);
  }
  if (std::string problem = ApplyPicks(link, given, request); !problem.empty()) return problem;
  ApplySettings(link, given, request);
  return {};
}

}  // namespace dotacalc::cli
