// SPDX-License-Identifier: MIT
// The layout of the Windows window's "英雄与物品" dialog as data: its
// caption, its client size and the table of its fixed controls, and the
// scheme of the identifiers of the skill rows it makes for the chosen hero.
// Places are client-area pixels at 96 DPI (form_layout.h's Scaled turns
// them into the screen's). The test probe finds the controls by the same
// names and identifiers.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string_view>

namespace dotacalc::win32 {

// The kinds of control the dialog is made of.
enum class TDialogControlKind {
  GroupBox,      // a BUTTON frame with a caption
  Label,         // a STATIC
  SearchEdit,    // a single-line EDIT
  List,          // a LISTBOX that notifies its owner
  NotesView,     // a read-only multi-line EDIT that scrolls
  Button,        // a BUTTON
  DefaultButton  // the BUTTON Enter presses
};

// One fixed control: its name, its kind, its rectangle at 96 DPI, its
// caption and its command identifier.
struct TDialogControl {
  const wchar_t* name;
  TDialogControlKind kind;
  int left;
  int top;
  int width;
  int height;
  const wchar_t* text;
  int id;
};

// The window class of the dialog, which the test probe looks for.
inline constexpr wchar_t kHeroItemsDialogClass[] = L"DotacalcHeroItemsDialog";

// "英雄与物品", and the client area's size at 96 DPI: 640 x 544.
const wchar_t* HeroItemsDialogCaption();
struct TDialogSize {
  int width;
  int height;
};
TDialogSize HeroItemsDialogSize();

// Every fixed control in tab order (frames and labels, which take no
// focus, among them where they stand): HeroSearch first, CancelButton last.
std::span<const TDialogControl> HeroItemsDialogControls();

// The fixed control named `name`, nullptr if none: "ItemSlot1" gives the
// first item slot's entry.
const TDialogControl* HeroItemsDialogControl(std::wstring_view name);

// The six item slots' names, "ItemSlot1" to "ItemSlot6", in slot order.
const wchar_t* ItemSlotName(std::size_t slot);

// The parts of one skill row, left to right.
enum class TSkillRowPart {
  Name,        // STATIC: the ability's English name
  Level,       // STATIC: "2 / 4"
  LevelDown,   // BUTTON "－"
  LevelUp,     // BUTTON "＋"
  Switch,      // BUTTON check box "施放中" or "条件成立", for an active or a condition
  Stacks,      // EDIT (digits only): the stack count, for a stacking ability
  StacksDown,  // BUTTON "－"
  StacksUp,    // BUTTON "＋"
};
inline constexpr int kSkillRowParts = 8;

// The rows' place: the first row's top and the height of one, at 96 DPI.
inline constexpr int kFirstSkillRowTop = 258;
inline constexpr int kSkillRowHeight = 24;

// The identifier of `part` of skill row `row` (0 for the first), and back:
// SkillRowControlId(0, Name) is 1000; SkillRowOfId(1009) is row 1, part
// Level. Ids outside the rows give row -1.
int SkillRowControlId(int row, TSkillRowPart part);
struct TSkillRowControl {
  int row;
  TSkillRowPart part;
};
TSkillRowControl SkillRowOfId(int id);

// A control's place at 96 DPI.
struct TDialogPlace {
  int left;
  int top;
  int width;
  int height;
};

// The place of `part` in row `row`: SkillRowPartPlace(0, Name) is 248,
// 261, 130 x 16.
TDialogPlace SkillRowPartPlace(int row, TSkillRowPart part);

}  // namespace dotacalc::win32
