// SPDX-License-Identifier: MIT
// Enter on a focused push button.
#include "keyboard_push_button.h"

#include <QKeyEvent>

void KeyboardPushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
