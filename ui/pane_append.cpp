// SPDX-License-Identifier: MIT
// The pane's append rule.
#include "pane_append.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// A line break inside one command's block.
constexpr QChar kLineSeparator = QChar::LineSeparator;

// The text ends with a line break exactly when the last block is empty or
// ends with a line separator; looking at it never touches the rest.
bool EndsAtLineStart(const QTextDocument& document) {
  const QTextBlock last = document.lastBlock();
  return last.length() <= 1 || last.text().endsWith(kLineSeparator);
}

}  // namespace

// Turning undo off drops the history the user typed so far, which could not
// be replayed around the appended lines anyway, and records nothing of ours.
// The edit block makes the pane lay out the command's lines once. It begins
// before the cursor moves to the end: a cursor moved outside an edit block
// measures where its line puts it, which on a long last line (a pasted
// million digits) analyses that whole line again.
PaneAppender::PaneAppender(QPlainTextEdit& pane) : pane_(pane), end_(pane.document()) {
  pane_.document()->setUndoRedoEnabled(false);
  end_.beginEditBlock();
  end_.movePosition(QTextCursor::End);
}

PaneAppender::~PaneAppender() {
  if (breakPending_) end_.insertText(QStringLiteral("\n"));
  end_.endEditBlock();
  pane_.document()->setUndoRedoEnabled(true);
  end_.movePosition(QTextCursor::End);
  pane_.setTextCursor(end_);
  pane_.ensureCursorVisible();
}

void PaneAppender::AppendLine(const QString& text) {
  end_.movePosition(QTextCursor::End);
  if (breakPending_) {
    end_.insertText(kLineSeparator + text);
  } else if (EndsAtLineStart(*pane_.document())) {
    end_.insertText(text);
  } else {
    // Ends the user's line: with a paragraph break before this command's
    // first line, inside the command's block with a separator.
    end_.insertText((appended_ ? QString(kLineSeparator) : QStringLiteral("\n")) + text);
    appended_ = true;
    return;
  }
  appended_ = true;
  breakPending_ = true;
}

void AppendPaneLine(QPlainTextEdit& pane, const QString& text) {
  PaneAppender(pane).AppendLine(text);
}
