// The pane's append rule.
#include "pane_append.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The last block of a document is empty exactly when its text is empty or
// ends with a line break; looking at it never touches the rest of the text.
bool EndsAtLineStart(const QTextDocument& document) {
  return document.lastBlock().length() <= 1;  // length counts the block's own separator
}

}  // namespace

void AppendPaneLine(QPlainTextEdit& pane, const QString& text) {
  const QChar lineBreak = u'\n';
  QTextCursor cursor(pane.document());
  cursor.movePosition(QTextCursor::End);
  if (EndsAtLineStart(*pane.document())) {
    cursor.insertText(text + lineBreak);
  } else {
    cursor.insertText(lineBreak + text);
  }
  pane.setTextCursor(cursor);
  pane.ensureCursorVisible();
}
