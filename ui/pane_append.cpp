// The pane's append rule.
#include "pane_append.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The last block of a document is empty exactly when its text is empty or
// ends with a line break; looking at it never touches the rest of the text.
bool EndsAtLineStart(const QTextDocument& document) {
  return document.lastBlock().length() <= 1;  // length counts the block's own separator
}

}  // namespace

// Turning undo off drops the history the user typed so far, which could not
// be replayed around the appended lines anyway, and records nothing of ours.
PaneAppender::PaneAppender(QPlainTextEdit& pane) : pane_(pane), end_(pane.document()) {
  pane_.document()->setUndoRedoEnabled(false);
}

PaneAppender::~PaneAppender() {
  pane_.document()->setUndoRedoEnabled(true);
  end_.movePosition(QTextCursor::End);
  pane_.setTextCursor(end_);
  pane_.ensureCursorVisible();
}

void PaneAppender::AppendLine(const QString& text) {
  const QChar lineBreak = u'\n';
  end_.movePosition(QTextCursor::End);
  if (EndsAtLineStart(*pane_.document())) {
    end_.insertText(text + lineBreak);
  } else {
    end_.insertText(lineBreak + text);
  }
}

void AppendPaneLine(QPlainTextEdit& pane, const QString& text) {
  PaneAppender(pane).AppendLine(text);
}
