// SPDX-License-Identifier: MIT
// The output pane's text layout: QPlainTextEdit's own, made linear for very
// long lines. Qt wraps a line at word boundaries by trying each line up to
// the next break opportunity first, so a line without one (a pasted
// million-digit number) costs time quadratic in its length: about 41 s for
// 1 MB, on each change of it and on the report that ends it.
#pragma once

#include <QPlainTextDocumentLayout>
#include <QRectF>

class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

// Lays out blocks of at most kLongBlockLength characters exactly as
// QPlainTextDocumentLayout does (wrapped at word boundaries, or anywhere
// where a word is wider than the pane); a longer block is wrapped anywhere,
// which is linear. A line break added at the very end of a long block (a
// report appended after the user's line) keeps that block's layout, since
// its text did not change.
// Example: a 1 MB line of digits in the pane, then "开始计算": the block is
// laid out once, in about a second, and the report takes milliseconds.
class PaneDocumentLayout final : public QPlainTextDocumentLayout {
 public:
  static constexpr int kLongBlockLength = 10000;

  explicit PaneDocumentLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

 private:
  template <typename Job>
  void WrappingAnywhere(const Job& job) const;

  // While the document's text option is swapped, which asks for no layout.
  mutable bool swapping_ = false;
};

// Gives `pane` a new empty document laid out by PaneDocumentLayout, with the
// font, margin and text option of the one it had.
void UsePaneDocumentLayout(QPlainTextEdit& pane);
