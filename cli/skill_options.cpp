// SPDX-License-Identifier: MIT
// The skill options' names, values and rules; the names and rules are the
// build library's, the "did you mean" the tool's.
#include "cli/skill_options.h"

#include <algorithm>
#include <cctype>

#include "builds/skill_names.h"
#include "cli/closest_name.h"
#include "core/message_catalogue.h"

namespace dotacalc::cli {
namespace {

// The names a player might have meant, for "did you mean": each ability's
// short name and key.
std::vector<std::string> Names(const heroes::TGameData& data, const heroes::Hero& hero) {
  // Each ability gives two candidates, its short name and then its key, so either spelling can be
  // suggested.
  std::vector<std::string> names;
  for (const heroes::Skill* skill : data.SkillsOf(hero)) {
    names.push_back(builds::SkillShortName(data, hero, *skill));
    names.emplace_back(skill->key);
  }
  return names;
}

// Converts byte by byte through unsigned char, since std::tolower must not receive a negative
// char.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::variant<const heroes::Skill*, std::string> SkillNamed(const heroes::TGameData& data,
                                                           const heroes::Hero& hero,
                                                           std::string_view name) {
  // A short name shared by several abilities gives more than one match; that case is refused and
  // the key is asked for instead.
  const std::vector<const heroes::Skill*> found = builds::SkillsNamed(data, hero, name);
  if (found.size() == 1) return found[0];
  if (found.size() > 1) {
    return "\"" + std::string(name) + "\" names more than one skill of " +
           std::string(hero.nameEn) + ": give its key";
  }
  std::string problem = std::string(hero.nameEn) + " has no skill \"" + std::string(name) + "\"";
  // The lowercased input is matched against the candidates, so case alone never prevents a
  // suggestion.
  if (const std::string closest = ClosestName(Lower(name), Names(data, hero)); !closest.empty()) {
    problem += DidYouMean(TLanguage::English, {"\"" + closest + "\""});
  } else if (data.SkillsOf(hero).empty()) {
    problem += " (it has no skill that adds to its statistics)";
  }
  return problem;
}

std::variant<builds::TBuildSkills, std::string> SkillsOfOptions(
    const heroes::TGameData& data, const heroes::Hero* hero, int32_t level,
    const std::vector<std::string>& skillTexts, int32_t attributeBonus) {
  builds::TBuildSkills skills;
  // With no skill text and no attribute bonus, empty skills are returned even without a hero, so
  // --hero is needed only when skills are given.
  if (skillTexts.empty() && attributeBonus < 0) return skills;
  if (hero == nullptr) return std::string("skills are a hero's: give --hero");
  for (const std::string& text : skillTexts) {
    // The value is whatever follows the last colon: "dragon_blood:4" splits into "dragon_blood"
    // and "4".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
      return "\"" + text + "\": give NAME:LEVEL, NAME:on or NAME:stacks=N";
    }
    const auto named = SkillNamed(data, *hero, std::string_view(text).substr(0, colon));
    if (const std::string* problem = std::get_if<std::string>(&named)) return *problem;
    const heroes::Skill& skill = *std::get<const heroes::Skill*>(named);
    // Every text for the same ability updates the same pick through PickOf, so several texts
    // combine.
    const std::string problem = builds::ApplySkillValue(
        skill, std::string_view(text).substr(colon + 1), skills.PickOf(skill));
    if (!problem.empty()) return problem;
  }
  // This runs after the --skill texts, so --attribute-bonus overrides any level a text gave
  // Attribute Bonus.
  if (attributeBonus >= 0) {
    const auto named = SkillNamed(data, *hero, heroes::kAttributeBonusKey);
    if (std::holds_alternative<std::string>(named)) {
      return std::string(hero->nameEn) + " has no Attribute Bonus";
    }
    skills.PickOf(*std::get<const heroes::Skill*>(named)).level = attributeBonus;
  }
  // The skill-point rules are checked once, after every pick is complete, so one text can depend
  // on another.
  if (std::optional<std::string> broken = builds::BrokenSkillRule(data, hero, level, skills)) {
    return *broken;
  }
  return skills;
}

}  // namespace dotacalc::cli
