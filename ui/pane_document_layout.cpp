// SPDX-License-Identifier: MIT
// The pane's layout for long lines.
#include "pane_document_layout.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

bool IsLong(const QTextBlock& block) {
  return block.isValid() && block.length() > PaneDocumentLayout::kLongBlockLength;
}

}  // namespace

// QPlainTextDocumentLayout takes the wrap mode of every block from the
// document's text option; for one long block it is swapped for the time
// that block is laid out. Setting the option makes the document ask its
// layout to lay out everything again, which is ignored while swapping.
template <typename Job>
void PaneDocumentLayout::WrappingAnywhere(const Job& job) const {
  QTextDocument* const doc = document();
  const QTextOption usual = doc->defaultTextOption();
  QTextOption anywhere = usual;
  anywhere.setWrapMode(QTextOption::WrapAnywhere);
  swapping_ = true;
  doc->setDefaultTextOption(anywhere);
  swapping_ = false;
  job();
  swapping_ = true;
  doc->setDefaultTextOption(usual);
  swapping_ = false;
}

// Blocks are laid out lazily, when they are first measured or painted.
QRectF PaneDocumentLayout::blockBoundingRect(const QTextBlock& block) const {
  if (IsLong(block) && block.layout()->lineCount() == 0) {
    QRectF rect;
    WrappingAnywhere([&] { rect = QPlainTextDocumentLayout::blockBoundingRect(block); });
    return rect;
  }
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void PaneDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  if (swapping_) return;
  const QTextBlock first = document()->findBlock(from);
  // The change starts with the break that now ends `first` at the same place
  // as before: only the blocks after it are new.
  const bool breakAfterLongBlock = charsRemoved == 0 && charsAdded > 0 && IsLong(first) &&
                                   from == first.position() + first.length() - 1 &&
                                   first.layout()->lineCount() > 0;
  if (breakAfterLongBlock) {
    QPlainTextDocumentLayout::documentChanged(from + 1, 0, std::max(charsAdded - 1, 1));
  } else if (IsLong(first)) {
    WrappingAnywhere(
        [&] { QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded); });
  } else {
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  }
}

void UsePaneDocumentLayout(QPlainTextEdit& pane) {
  const QTextDocument& usual = *pane.document();
  auto* document = new QTextDocument(&pane);
  document->setDefaultFont(usual.defaultFont());
  document->setDocumentMargin(usual.documentMargin());
  document->setDefaultTextOption(usual.defaultTextOption());
  document->setDocumentLayout(new PaneDocumentLayout(document));
  pane.setDocument(document);
}
