// SPDX-License-Identifier: MIT
// The command line's build and its notes; the boxes are the build library's.
#include "cli/picked_boxes.h"

#include "builds/build_caption.h"
#include "core/int_text.h"
#include "heroes/default_game_data.h"

namespace dotacalc::cli {
namespace {

// "Axe (斧王): " and the note, for a hero or an item.
template <typename Entry>
std::string NoteOf(const Entry& entry) {
  return std::string(entry.nameEn) + " (" + std::string(entry.nameZh) +
         "): " + std::string(entry.notesEn);
}

}  // namespace

// Only boxes the request marks as given are typed into the build; the others are left untyped.
builds::TBuild BuildOfRequest(const TCliRequest& request) {
  builds::TBuild build;
  build.data = &heroes::DefaultGameData();
  build.hero = request.hero;
  build.items = request.items;
  build.skills = request.skills;
  build.level = request.level;
  build.primary = request.primary;
  // Edits count from 1, while boxGiven is indexed from 0.
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    if (request.boxGiven[edit - 1]) build.Type(edit, request.texts.Edit(edit));
  }
  return build;
}

// Notes come in a fixed order: the hero's note when it has one, each item NotesOf returns, skill
// effects the report does not take, skill values a whole-number box cannot hold, and then the
// cost.
std::vector<std::string> BuildNotes(const builds::TBuild& build) {
  const builds::TBuildNotes noted = builds::NotesOf(build);
  std::vector<std::string> notes;
  if (noted.hero != nullptr && !noted.hero->notesEn.empty()) notes.push_back(NoteOf(*noted.hero));
  for (const heroes::Item* item : noted.items) notes.push_back(NoteOf(*item));
  for (const builds::TSkillEffectValue& part : noted.unfedSkills) {
    notes.push_back(std::string(part.skill->nameEn) +
                    ": not in the report: " + std::string(part.effect->notes));
  }
  for (const builds::TSkillEffectValue& part : noted.skillsNotHeld) {
    // The value is written with "." whatever separator the request chose.
    notes.push_back(std::string(part.skill->nameEn) + ": " + part.value.Text(".") + " to " +
                    HeroInputFieldOfEdit(part.effect->edit).option +
                    " not in the report: the box holds whole numbers only");
  }
  // A build without items gets no cost line.
  if (!build.items.empty()) {
    notes.push_back("Build cost (物品总价): " + IntText(builds::BuildCost(build)) + " gold.");
  }
  return notes;
}

}  // namespace dotacalc::cli
