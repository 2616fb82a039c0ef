// SPDX-License-Identifier: MIT
// The build's share link: the rows library reads and writes the link, the
// heroes library finds its names (link_names.h); this file only maps a link
// to a build.
#include "builds/build_link.h"

#include "builds/link_names.h"
#include "heroes/name_search.h"

namespace dotacalc::builds {

TBuild BuildOfLink(const rows::TShareLink& link, const heroes::TGameData& data,
                   PrimaryAttribute initialPrimary) {
  TBuild build;
  build.data = &data;
  if (link.hero) build.hero = data.HeroByKey(*link.hero);
  for (const std::string& name : link.items) {
    const heroes::ItemLookup lookup = heroes::FindItems(data, name);
    if (lookup.matches.size() == 1 && build.items.size() < heroes::kMaxItems) {
      build.items.push_back(lookup.matches.front());
    }
  }
  build.level = link.level.value_or(kMinLevel);
  const std::optional<PrimaryAttribute> heroPrimary =
      build.hero != nullptr ? std::optional(build.hero->primary) : std::nullopt;
  build.primary = link.primary.value_or(heroPrimary.value_or(initialPrimary));
  for (const auto& [edit, text] : link.texts) build.Type(edit, text);
  return build;
}

std::string BuildLinkFragment(const TBuild& build, std::string_view separator,
                              const std::optional<std::string>& baseline) {
  rows::TLinkBuild written;
  written.level = build.level;
  written.primary = build.primary;
  written.separator = std::string(separator);
  if (build.hero != nullptr) written.hero = std::string(build.hero->key);
  for (const heroes::ItemChoice& choice : build.items) {
    written.items.push_back(ItemChoiceText(choice));
  }
  written.texts = BoxTexts(build, separator);
  written.given = PickedTexts(build, separator);
  written.baseline = baseline;
  return rows::ShareLinkFragment(written);
}

TBuild ReadBuildLink(std::string_view text, const heroes::TGameData& data,
                     PrimaryAttribute initialPrimary, rows::TShareLink& link) {
  link = rows::ReadShareLink(text);
  ReadLinkNames(data, link);
  return BuildOfLink(link, data, initialPrimary);
}

}  // namespace dotacalc::builds
