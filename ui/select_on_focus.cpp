// SPDX-License-Identifier: MIT
// Whole-text selection on focus.
#include "select_on_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace {

class WholeTextSelector final : public QObject {
 public:
  explicit WholeTextSelector(QObject* parent) : QObject(parent) {}

  // Runs before the box's own focus-in, which keeps the selection for these
  // reasons.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
        static_cast<QLineEdit*>(watched)->selectAll();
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
