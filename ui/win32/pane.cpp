// SPDX-License-Identifier: MIT
// The pane's append rule on the EDIT control's messages.
#include "pane.h"

#include "wide_text.h"

namespace dotacalc::win32 {
namespace {

// Whether the pane's text ends with a line break. The last line of a
// multi-line EDIT is empty exactly when the text ends with "\r\n": a line
// the control wraps at its width always keeps a character.
bool EndsWithLineBreak(HWND pane) {
  const LRESULT lastLine = SendMessageW(pane, EM_GETLINECOUNT, 0, 0) - 1;
  const LRESULT lastLineStart = SendMessageW(pane, EM_LINEINDEX, lastLine, 0);
  return SendMessageW(pane, EM_LINELENGTH, lastLineStart, 0) == 0 &&
         lastLineStart == GetWindowTextLengthW(pane);
}

}  // namespace

void AppendPaneLine(HWND pane, std::wstring_view text) {
  const int length = GetWindowTextLengthW(pane);
  std::wstring insertion;
  insertion.reserve(text.size() + 2);
  if (length == 0 || EndsWithLineBreak(pane)) {
    insertion.append(text).append(L"\r\n");
  } else {
    insertion.append(L"\r\n").append(text);
  }
  SendMessageW(pane, EM_SETSEL, length, length);
  SendMessageW(pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(insertion.c_str()));
  SendMessageW(pane, EM_SCROLLCARET, 0, 0);
}

void ClearPane(HWND pane) {
  SetWindowTextW(pane, L"");
  SendMessageW(pane, EM_EMPTYUNDOBUFFER, 0, 0);
}

std::wstring PaneText(HWND pane) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(pane)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(pane, text.data(), static_cast<int>(text.size()))));
  return text;
}

void TPaneReportSink::AddLine(std::string_view line) { AppendPaneLine(pane_, WideFromUtf8(line)); }

}  // namespace dotacalc::win32
