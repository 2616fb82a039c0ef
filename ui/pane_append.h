// SPDX-License-Identifier: MIT
// Appending lines to the output pane, the way every report and the About
// text reach it: one command's lines are appended by one PaneAppender.
#pragma once

#include <QTextCursor>

class QPlainTextEdit;
class QString;

// Appends the lines of one command to `pane`. Each AppendLine is its own
// insertion, so the lines before a failure stay; the pane lays them out
// once, when the appender ends, and then places the caret after the last
// inserted text and scrolls it into view, once for the whole command (no
// paint happens in between, so the pane looks as if it had followed every
// line). The program's lines are not undoable: the pane's undo covers only
// what the user typed since the last command, and no undo history grows
// with the appended lines.
//
// The lines of one command share one text block, separated by line
// separators (U+2028) and ended by a paragraph break: the pane then keeps
// one block's layout for a report instead of fifteen, and its plain text,
// what the user sees and copies, is the same, every separator read as a
// line break.
//
// Example: on a pane holding "ab" (no final break), appending "cd" leaves
// "ab\ncd"; appending "" then leaves "ab\ncd\n", and appending "ef" after
// that leaves "ab\ncd\nef\n"; Ctrl+Z then changes nothing.
class PaneAppender {
 public:
  explicit PaneAppender(QPlainTextEdit& pane);
  ~PaneAppender();
  PaneAppender(const PaneAppender&) = delete;
  PaneAppender& operator=(const PaneAppender&) = delete;

  // Appends `text` as a line of its own. When the pane is empty or its text
  // ends with a line break, `text` and a line break are inserted; otherwise
  // (the user typed a line without ending it) a line break and then `text`.
  // The decision looks only at the last block, so it costs the same for ten
  // lines or a million.
  void AppendLine(const QString& text);

 private:
  QPlainTextEdit& pane_;
  QTextCursor end_;
  // The line break after the last appended line, inserted when the next
  // line comes (as a line separator) or when the command ends (as the
  // paragraph break that closes its block).
  bool breakPending_ = false;
  bool appended_ = false;  // whether the last block holds this command's lines
};

// One line appended as a command of its own: PaneAppender(pane).AppendLine(text).
void AppendPaneLine(QPlainTextEdit& pane, const QString& text);
