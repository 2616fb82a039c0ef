// SPDX-License-Identifier: MIT
// The skills' names and values as texts write them.
#include "builds/skill_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace dotacalc::builds {
namespace {

// `text` in lower case, ASCII letters only: "Dragon Blood" gives "dragon blood".
std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Every end of `key` after an "_": "dragon_knight_dragon_blood" gives
// "knight_dragon_blood", "dragon_blood", "blood".
std::vector<std::string_view> KeyEnds(std::string_view key) {
  std::vector<std::string_view> ends;
  // Each search restarts just after the last "_", so a key without "_" has no ends, and the whole
  // key is never among them; "a__b" gives "_b" and "b".
  for (size_t at = key.find('_'); at != std::string_view::npos; at = key.find('_', at + 1)) {
    ends.push_back(key.substr(at + 1));
  }
  return ends;
}

// A whole number from 0 up, or -1: "4" is 4; "-1", "x" and "" are -1.
int32_t Count(std::string_view text) {
  int32_t value = -1;
  // from_chars accepts a leading "-" for a signed type, hence the value < 0 test. Text with a
  // trailing extra such as "4x" stops short of the end. A number too large for int32_t reports an
  // error. Both give -1.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return -1;
  return value;
}

}  // namespace

std::vector<const heroes::Skill*> SkillsNamed(const heroes::TGameData& data,
                                              const heroes::Hero& hero, std::string_view name) {
  // The full key is compared with the name as given, while the English name and the key's ends are
  // compared with its lower-case form.
  const std::string lower = Lower(name);
  std::vector<const heroes::Skill*> found;
  for (const heroes::Skill* skill : data.SkillsOf(hero)) {
    const std::vector<std::string_view> ends = KeyEnds(skill->key);
    // Each skill is pushed at most once, even when it matches in more than one way.
    if (skill->key == name || Lower(skill->nameEn) == lower ||
        std::find(ends.begin(), ends.end(), lower) != ends.end()) {
      found.push_back(skill);
    }
  }
  return found;
}

std::string SkillShortName(const heroes::TGameData& data, const heroes::Hero& hero,
                           const heroes::Skill& skill) {
  const std::string prefix = std::string(skill.hero) + "_";
  // A key that does not start with the skill's own hero field and "_" is written whole.
  if (!skill.key.starts_with(prefix)) return std::string(skill.key);
  const std::string_view end = skill.key.substr(prefix.size());
  // The end is written only when reading it back finds this skill alone. If it also matches
  // another ability, by English name or by the end of another key, the full key is written
  // instead.
  return SkillsNamed(data, hero, end).size() == 1 ? std::string(end) : std::string(skill.key);
}

std::string ApplySkillValue(const heroes::Skill& skill, std::string_view value, TSkillPick& pick) {
  if (value == "on") {
    pick.on = true;
  } else if (value.starts_with("stacks=")) {
    // 7 is the length of "stacks=": "stacks=3" sets 3. "stacks=" and "stacks=-1" set -1, and the
    // pick keeps that -1 when the problem is returned.
    pick.stacks = Count(value.substr(7));
    if (pick.stacks < 0) return "\"" + std::string(value) + "\": stacks are a whole number from 0";
  } else {
    // Any other text is read as a level; on failure pick.level is -1 and the message names the
    // skill's English name and its maxLevel.
    pick.level = Count(value);
    if (pick.level < 0) {
      return "\"" + std::string(value) + "\" for " + std::string(skill.nameEn) +
             ": give a level from 0 to " + std::to_string(skill.maxLevel) +
             ", \"on\" or \"stacks=N\"";
    }
  }
  // The empty text means the value was read.
  return {};
}

std::vector<std::string> SkillTexts(const heroes::TGameData& data, const heroes::Hero& hero,
                                    const TBuildSkills& skills) {
  std::vector<std::string> texts;
  for (const TSkillPick& pick : skills.picks) {
    const std::string name = SkillShortName(data, hero, *pick.skill);
    // Values of zero add no text: a pick at level 0, with on false and no stacks, writes nothing,
    // and level 1 with on gives "name:1" then "name:on".
    if (pick.level > 0) texts.push_back(name + ":" + std::to_string(pick.level));
    if (pick.on) texts.push_back(name + ":on");
    if (pick.stacks > 0) texts.push_back(name + ":stacks=" + std::to_string(pick.stacks));
  }
  return texts;
}

}  // namespace dotacalc::builds
