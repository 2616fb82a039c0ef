// SPDX-License-Identifier: MIT
// The build's share link: the rows library reads and writes the link, the
// heroes library finds its names (link_names.h); this file only maps a link
// to a build.
#include "builds/build_link.h"

#include <algorithm>

#include "builds/link_names.h"
#include "builds/skill_names.h"
#include "heroes/name_search.h"

namespace dotacalc::builds {
namespace {

// The skills of the link's skill= parts for `build`'s hero at its level:
// each part that names one of the hero's skills with a value that reads;
// the others, and every part when together they break a skill-point rule,
// go to `ignored` (when given) and add nothing.
TBuildSkills SkillsOfLink(const rows::TShareLink& link, const TBuild& build,
                          std::vector<rows::TIgnoredLinkPart>* ignored) {
  TBuildSkills skills;
  std::vector<const rows::TLinkPart*> used;
  for (size_t index = 0; index < link.skills.size(); ++index) {
    const rows::TLinkPart& part = link.skillParts.at(index);
    const std::string& text = link.skills[index];
    const size_t colon = text.rfind(':');
    const std::vector<const heroes::Skill*> named =
        build.hero == nullptr || colon == std::string::npos
            ? std::vector<const heroes::Skill*>{}
            : SkillsNamed(*build.data, *build.hero, std::string_view(text).substr(0, colon));
    TBuildSkills tried = skills;
    if (named.size() == 1 && ApplySkillValue(*named[0], std::string_view(text).substr(colon + 1),
                                             tried.PickOf(*named[0]))
                                 .empty()) {
      skills = std::move(tried);
      used.push_back(&part);
    } else if (ignored != nullptr) {
      ignored->push_back({part.text, TMessage::UnknownSkill, {}, part.position});
    }
  }
  const std::optional<std::string> broken =
      BrokenSkillRule(*build.data, build.hero, build.level, skills);
  if (!broken) return skills;
  for (const rows::TLinkPart* part : used) {
    if (ignored != nullptr) {
      ignored->push_back({part->text, TMessage::SkillRuleBroken, {*broken}, part->position});
    }
  }
  return {};
}

}  // namespace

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
  build.skills = SkillsOfLink(link, build, nullptr);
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
  if (build.hero != nullptr) written.skills = SkillTexts(*build.data, *build.hero, build.skills);
  written.texts = BoxTexts(build, separator);
  written.given = PickedTexts(build, separator);
  written.baseline = baseline;
  return rows::ShareLinkFragment(written);
}

TBuild ReadBuildLink(std::string_view text, const heroes::TGameData& data,
                     PrimaryAttribute initialPrimary, rows::TShareLink& link) {
  link = rows::ReadShareLink(text);
  ReadLinkNames(data, link);
  TBuild build = BuildOfLink(link, data, initialPrimary);
  SkillsOfLink(link, build, &link.ignored);
  std::stable_sort(link.ignored.begin(), link.ignored.end(),
                   [](const rows::TIgnoredLinkPart& a, const rows::TIgnoredLinkPart& b) {
                     return a.position < b.position;
                   });
  return build;
}

}  // namespace dotacalc::builds
