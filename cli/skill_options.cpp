// SPDX-License-Identifier: MIT
// The skill options' names, values and rules; the rules are the build
// library's.
#include "cli/skill_options.h"

#include <algorithm>
#include <charconv>

#include "cli/closest_name.h"
#include "core/message_catalogue.h"

namespace dotacalc::cli {
namespace {

// `text` in lower case, ASCII letters only: "Dragon Blood" gives "dragon blood".
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Every end of `key` after an "_": "dragon_knight_dragon_blood" gives
// "knight_dragon_blood", "dragon_blood", "blood".
std::vector<std::string_view> KeyEnds(std::string_view key) {
  std::vector<std::string_view> ends;
  for (size_t at = key.find('_'); at != std::string_view::npos; at = key.find('_', at + 1)) {
    ends.push_back(key.substr(at + 1));
  }
  return ends;
}

// The key of `skill` without its hero's key and "_" before it:
// "dragon_blood" for dragon_knight_dragon_blood; the key itself for one of
// every hero (attribute_bonus), or where that end is not unique among the
// abilities of `skills`.
std::string ShortName(const heroes::Skill& skill, const std::vector<const heroes::Skill*>& skills) {
  const std::string prefix = std::string(skill.hero) + "_";
  if (!skill.key.starts_with(prefix)) return std::string(skill.key);
  const std::string_view end = skill.key.substr(prefix.size());
  const size_t sharing = std::count_if(skills.begin(), skills.end(), [end](const heroes::Skill* s) {
    const std::vector<std::string_view> ends = KeyEnds(s->key);
    return std::find(ends.begin(), ends.end(), end) != ends.end();
  });
  return sharing == 1 ? std::string(end) : std::string(skill.key);
}

// A whole number from 0 up, or -1: "4" is 4; "-1", "x" and "" are -1.
int32_t Count(std::string_view text) {
  int32_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return -1;
  return value;
}

// The names a player might have meant, for "did you mean".
std::vector<std::string> Names(const std::vector<const heroes::Skill*>& skills) {
  std::vector<std::string> names;
  for (const heroes::Skill* skill : skills) {
    names.push_back(ShortName(*skill, skills));
    names.emplace_back(skill->key);
  }
  return names;
}

// Sets `pick` from one value "4", "on" or "stacks=3"; the problem, or "".
std::string ApplyValue(const heroes::Skill& skill, std::string_view value,
                       builds::TSkillPick& pick) {
  if (value == "on") {
    pick.on = true;
  } else if (value.starts_with("stacks=")) {
    pick.stacks = Count(value.substr(7));
    if (pick.stacks < 0) return "\"" + std::string(value) + "\": stacks are a whole number from 0";
  } else {
    pick.level = Count(value);
    if (pick.level < 0) {
      return "\"" + std::string(value) + "\" for " + std::string(skill.nameEn) +
             ": give a level from 0 to " + std::to_string(skill.maxLevel) +
             ", \"on\" or \"stacks=N\"";
    }
  }
  return {};
}

}  // namespace

std::variant<const heroes::Skill*, std::string> SkillNamed(const heroes::TGameData& data,
                                                           const heroes::Hero& hero,
                                                           std::string_view name) {
  const std::vector<const heroes::Skill*> skills = data.SkillsOf(hero);
  const std::string lower = Lower(name);
  std::vector<const heroes::Skill*> found;
  for (const heroes::Skill* skill : skills) {
    const std::vector<std::string_view> ends = KeyEnds(skill->key);
    if (skill->key == name || Lower(skill->nameEn) == lower ||
        std::find(ends.begin(), ends.end(), lower) != ends.end()) {
      found.push_back(skill);
    }
  }
  if (found.size() == 1) return found[0];
  std::string problem = std::string(hero.nameEn) + " has no skill \"" + std::string(name) + "\"";
  if (found.size() > 1) {
    problem = "\"" + std::string(name) + "\" names more than one skill of " +
              std::string(hero.nameEn) + ": give its key";
  } else if (const std::string closest = ClosestName(lower, Names(skills)); !closest.empty()) {
    problem += DidYouMean(TLanguage::English, {"\"" + closest + "\""});
  } else if (skills.empty()) {
    problem += " (it has no skill that adds to its statistics)";
  }
  return problem;
}

std::variant<builds::TBuildSkills, std::string> SkillsOfOptions(
    const heroes::TGameData& data, const heroes::Hero* hero, int32_t level,
    const std::vector<std::string>& skillTexts, int32_t attributeBonus) {
  builds::TBuildSkills skills;
  if (skillTexts.empty() && attributeBonus < 0) return skills;
  if (hero == nullptr) return std::string("skills are a hero's: give --hero");
  for (const std::string& text : skillTexts) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
      return "\"" + text + "\": give NAME:LEVEL, NAME:on or NAME:stacks=N";
    }
    const auto named = SkillNamed(data, *hero, std::string_view(text).substr(0, colon));
    if (const std::string* problem = std::get_if<std::string>(&named)) return *problem;
    const heroes::Skill& skill = *std::get<const heroes::Skill*>(named);
    const std::string problem =
        ApplyValue(skill, std::string_view(text).substr(colon + 1), skills.PickOf(skill));
    if (!problem.empty()) return problem;
  }
  if (attributeBonus >= 0) {
    const auto named = SkillNamed(data, *hero, heroes::kAttributeBonusKey);
    if (std::holds_alternative<std::string>(named)) {
      return std::string(hero->nameEn) + " has no Attribute Bonus";
    }
    skills.PickOf(*std::get<const heroes::Skill*>(named)).level = attributeBonus;
  }
  if (std::optional<std::string> broken = builds::BrokenSkillRule(data, hero, level, skills)) {
    return *broken;
  }
  return skills;
}

std::vector<std::string> SkillOptionTexts(const heroes::TGameData& data, const heroes::Hero& hero,
                                          const builds::TBuildSkills& skills) {
  const std::vector<const heroes::Skill*> own = data.SkillsOf(hero);
  std::vector<std::string> texts;
  for (const builds::TSkillPick& pick : skills.picks) {
    const std::string name = ShortName(*pick.skill, own);
    if (pick.level > 0) texts.push_back(name + ":" + std::to_string(pick.level));
    if (pick.on) texts.push_back(name + ":on");
    if (pick.stacks > 0) texts.push_back(name + ":stacks=" + std::to_string(pick.stacks));
  }
  return texts;
}

}  // namespace dotacalc::cli
