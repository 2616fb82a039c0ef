// SPDX-License-Identifier: MIT
// The dialog's table of fixed controls and the skill rows' identifiers and
// places.
#include "hero_items_layout.h"

#include <array>

namespace dotacalc::win32 {
namespace {

using enum TDialogControlKind;

constexpr int kFirstSkillRowId = 1000;

// Left of each part of a skill row, and its width, at 96 DPI.
constexpr std::array<int, kSkillRowParts> kPartLeft = {248, 380, 422, 444, 470, 546, 584, 606};
constexpr std::array<int, kSkillRowParts> kPartWidth = {130, 40, 20, 20, 72, 36, 20, 20};

// The dialog as the Linux window's: the hero search and list on the left;
// the item slots with their completions and the cost, the skills and the
// notes on the right; the data's source and the two buttons below.
constexpr TDialogControl kControls[] = {
    {L"HeroGroup", GroupBox, 8, 8, 220, 496, L"英雄", 200},
    {L"HeroSearch", SearchEdit, 16, 28, 204, 21, L"", 201},
    {L"HeroList", List, 16, 54, 204, 442, L"", 202},
    {L"ItemGroup", GroupBox, 236, 8, 396, 210, L"物品（最多六件）", 210},
    {L"ItemLabel1", Label, 248, 29, 40, 16, L"物品1", 211},
    {L"ItemSlot1", SearchEdit, 292, 26, 190, 21, L"", 221},
    {L"ItemLabel2", Label, 248, 53, 40, 16, L"物品2", 212},
    {L"ItemSlot2", SearchEdit, 292, 50, 190, 21, L"", 222},
    {L"ItemLabel3", Label, 248, 77, 40, 16, L"物品3", 213},
    {L"ItemSlot3", SearchEdit, 292, 74, 190, 21, L"", 223},
    {L"ItemLabel4", Label, 248, 101, 40, 16, L"物品4", 214},
    {L"ItemSlot4", SearchEdit, 292, 98, 190, 21, L"", 224},
    {L"ItemLabel5", Label, 248, 125, 40, 16, L"物品5", 215},
    {L"ItemSlot5", SearchEdit, 292, 122, 190, 21, L"", 225},
    {L"ItemLabel6", Label, 248, 149, 40, 16, L"物品6", 216},
    {L"ItemSlot6", SearchEdit, 292, 146, 190, 21, L"", 226},
    {L"ItemChoices", List, 488, 26, 140, 144, L"", 227},
    {L"BuildCostLabel", Label, 248, 176, 380, 16, L"物品总价：0金", 228},
    {L"ItemHintLabel", Label, 248, 196, 380, 16,
     L"在右边的列表中双击或按回车，填入所编辑的物品栏。", 229},
    {L"SkillGroup", GroupBox, 236, 222, 396, 208, L"技能", 230},
    {L"SkillPointsLabel", Label, 248, 240, 380, 16, L"", 231},
    {L"NotesGroup", GroupBox, 236, 432, 396, 72, L"说明", 240},
    {L"NotesView", NotesView, 244, 448, 380, 50, L"", 241},
    {L"DataSourceLabel", Label, 8, 516, 440, 16, L"", 250},
    {L"OkButton", DefaultButton, 472, 512, 75, 25, L"确定", IDOK},
    {L"CancelButton", Button, 557, 512, 75, 25, L"取消", IDCANCEL},
};

constexpr const wchar_t* kSlotNames[] = {L"ItemSlot1", L"ItemSlot2", L"ItemSlot3",
                                         L"ItemSlot4", L"ItemSlot5", L"ItemSlot6"};

}  // namespace

const wchar_t* HeroItemsDialogCaption() { return L"英雄与物品"; }

TDialogSize HeroItemsDialogSize() { return {640, 544}; }

std::span<const TDialogControl> HeroItemsDialogControls() { return kControls; }

const TDialogControl* HeroItemsDialogControl(std::wstring_view name) {
  for (const TDialogControl& control : kControls) {
    if (name == control.name) return &control;
  }
  return nullptr;
}

const wchar_t* ItemSlotName(std::size_t slot) { return kSlotNames[slot]; }

int SkillRowControlId(int row, TSkillRowPart part) {
  return kFirstSkillRowId + row * kSkillRowParts + static_cast<int>(part);
}

TSkillRowControl SkillRowOfId(int id) {
  if (id < kFirstSkillRowId) return {-1, TSkillRowPart::Name};
  const int offset = id - kFirstSkillRowId;
  return {offset / kSkillRowParts, static_cast<TSkillRowPart>(offset % kSkillRowParts)};
}

TDialogPlace SkillRowPartPlace(int row, TSkillRowPart part) {
  const auto at = static_cast<std::size_t>(part);
  const int top = kFirstSkillRowTop + row * kSkillRowHeight;
  const bool isText = part == TSkillRowPart::Name || part == TSkillRowPart::Level;
  return {kPartLeft[at], top + (isText ? 3 : 0), kPartWidth[at], isText ? 16 : 21};
}

}  // namespace dotacalc::win32
