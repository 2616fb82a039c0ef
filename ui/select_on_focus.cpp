// SPDX-License-Identifier: MIT
// Whole-text selection on focus.
#include "select_on_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

#include "long_text_line_edit.h"

namespace {

// A long box selects its whole text, not only the part it shows.
void SelectWholeText(QLineEdit& box) {
  if (auto* longBox = qobject_cast<LongTextLineEdit*>(&box)) {
    longBox->selectWholeText();
  } else {
    box.selectAll();
  }
}

class WholeTextSelector final : public QObject {
 public:
  explicit WholeTextSelector(QObject* parent) : QObject(parent) {}

  // Runs before the box's own focus-in, which keeps the selection for these
  // reasons.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
        SelectWholeText(*static_cast<QLineEdit*>(watched));
      }
    }
    return false;
  }
};

}  // namespace

void SelectWholeTextOnFocus(QWidget& root) {
  auto* selector = new WholeTextSelector(&root);
  for (QLineEdit* box : root.findChildren<QLineEdit*>()) {
    box->installEventFilter(selector);
  }
}
