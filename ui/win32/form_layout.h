// SPDX-License-Identifier: MIT
// The Windows window's layout as data: its caption, sizes and the table of
// its 72 controls, written from the Linux window's form file ui/form1.ui by
// scripts/write_win32_layout.py (form1_layout.inc). Places are client-area
// pixels at 96 DPI; Scaled turns them into the screen's pixels.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace dotacalc::win32 {

enum class TControlKind { GroupBox, Label, Edit, ScrollBar, Button, Pane, RadioButton };

// One control: its name in the form, its kind, its rectangle in the client
// area at 96 DPI, its caption or initial text, whether it is in the tab
// order (the radio buttons: when checked), whether it sizes itself to its
// caption, and whether it starts checked.
struct TControlLayout {
  const wchar_t* name;
  TControlKind kind;
  int left;
  int top;
  int width;
  int height;
  const wchar_t* text;
  bool tabStop;
  bool fitsCaption;
  bool checked;
};

// Every control in the order the window creates them: the tab stops in tab
// order first (Edit1, Edit2, ..., Edit8), then the others. The control at
// index i has the command identifier ControlId(i).
std::span<const TControlLayout> FormControls();

// The window's caption, its outer size at 96 DPI (frame and title bar
// included) and the extent of its controls, past which it scrolls.
// FormCaption() is "TolvaDota计算器V1.2"; FormExtent() is 840 x 473.
struct TSize {
  int width;
  int height;
};
const wchar_t* FormCaption();
TSize FormOuterSize();
TSize FormExtent();

// The level scroll bar's range and start: 1, 25 and 1.
struct TLevelRange {
  int minimum;
  int maximum;
  int initial;
};
TLevelRange LevelRange();

// The command identifier of the control at `index` in FormControls(), and
// back; identifiers start above the dialog manager's IDOK and IDCANCEL.
// ControlId(0) is 100 (Edit1); IndexOfControlId(100) is 0 and
// IndexOfControlId(5) is -1.
int ControlId(std::size_t index);
int IndexOfControlId(int id);

// The index in FormControls() of the control named `name`, -1 if none.
// IndexOfControl(L"Edit1") is 0.
int IndexOfControl(std::wstring_view name);

// `pixels` at 96 DPI on a screen of `dpi`, rounded to nearest: Scaled(13,
// 144) is 20 (rounded half up, as MulDiv does), Scaled(8, 96) is 8.
int Scaled(int pixels, int dpi);

}  // namespace dotacalc::win32
