// SPDX-License-Identifier: MIT
// The window's layout table and the lookups on it.
#include "form_layout.h"

namespace dotacalc::win32 {
namespace {

#include "form1_layout.inc"

constexpr int kFirstControlId = 100;

}  // namespace

std::span<const TControlLayout> FormControls() { return kFormControls; }

const wchar_t* FormCaption() { return kFormCaption; }

TSize FormOuterSize() { return {kFormOuterWidth, kFormOuterHeight}; }

TSize FormExtent() { return {kFormExtentWidth, kFormExtentHeight}; }

TLevelRange LevelRange() { return {kLevelMinimum, kLevelMaximum, kLevelInitial}; }

int ControlId(std::size_t index) { return kFirstControlId + static_cast<int>(index); }

int IndexOfControlId(int id) {
  // An identifier below 100, or at or past 100 plus the table's size, gives -1, so a command from
  // a control outside the table finds no control here.
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(FormControls().size())) return -1;
  return index;
}

int IndexOfControl(std::wstring_view name) {
  const std::span<const TControlLayout> controls = FormControls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (name == controls[i].name) return static_cast<int>(i);
  }
  return -1;
}

int Scaled(int pixels, int dpi) {
  // The product is formed in 64 bits, so a large pixel count times the DPI cannot overflow an int
  // before the division.
  const long long product = static_cast<long long>(pixels) * dpi;
  // Integer division truncates toward zero, so half of 96 is added for a positive product and
  // subtracted for a negative one, which rounds halves away from zero: Scaled(13, 144) is (1872 +
  // 48) / 96 = 20, and Scaled(-13, 144) is (-1872 - 48) / 96 = -20.
  const long long half = product >= 0 ? 48 : -48;
  return static_cast<int>((product + half) / 96);
}

}  // namespace dotacalc::win32
