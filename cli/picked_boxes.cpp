// SPDX-License-Identifier: MIT
// The hero's and items' boxes from the heroes library; nothing is summed or
// looked up here.
#include "cli/picked_boxes.h"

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

TPickedBoxes PickedBoxes(const TCliRequest& request, std::string_view separator) {
  TPickedBoxes picked;
  if (request.hero != nullptr) {
    picked.boxes = heroes::HeroBoxTexts(*request.hero, separator);
    if (!request.hero->notesEn.empty()) picked.notes.push_back(NoteOf(*request.hero));
  }
  if (!request.items.empty()) {
    const heroes::ItemBonuses bonuses = heroes::SumItemBonuses(
        heroes::DefaultGameData(), request.items, request.primary, separator);
    picked.boxes.insert(picked.boxes.end(), bonuses.boxes.begin(), bonuses.boxes.end());
    for (const heroes::Item* item : bonuses.notedItems) picked.notes.push_back(NoteOf(*item));
  }
  return picked;
}

THeroInputTexts WithPickedBoxes(THeroInputTexts texts, const std::vector<heroes::BoxText>& boxes,
                                const std::array<bool, kHeroInputTextCount>& boxGiven) {
  for (const heroes::BoxText& box : boxes) {
    if (!boxGiven[box.edit - 1]) texts.Edit(box.edit) = box.text;
  }
  return texts;
}

}  // namespace dotacalc::cli
