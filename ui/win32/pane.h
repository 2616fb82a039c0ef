// SPDX-License-Identifier: MIT
// The output pane Memo1, a multi-line EDIT: appending a line the way every
// report and the About text reach it, clearing it, and the report sink that
// appends each line of a calculation.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "core/report.h"

namespace dotacalc::win32 {

// Appends `text` (UTF-16) to `pane` as a line of its own, one insertion:
// when the pane is empty or its text ends with a line break, `text` and
// "\r\n"; otherwise (the user typed a line without ending it) "\r\n" and
// `text`. The caret then stands after the insertion, scrolled into view.
// The insertion is not undoable. On a pane holding "ab", appending "cd"
// leaves "ab\r\ncd"; appending "" then leaves "ab\r\ncd\r\n".
void AppendPaneLine(HWND pane, std::wstring_view text);

// Empties the pane, including anything the user typed.
void ClearPane(HWND pane);

// The pane's whole text.
std::wstring PaneText(HWND pane);

// A TReportSink whose AddLine appends the line (UTF-8) to the pane.
class TPaneReportSink final : public TReportSink {
 public:
  explicit TPaneReportSink(HWND pane) : pane_(pane) {}
  void AddLine(std::string_view line) override;

 private:
  HWND pane_;
};

}  // namespace dotacalc::win32
