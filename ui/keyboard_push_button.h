// SPDX-License-Identifier: MIT
// A push button that Enter presses while it has the focus, as Space does.
// Qt's QPushButton answers Enter only when it is a default or auto-default
// button, and either role would also let Enter in another control press it.
#pragma once

#include <QPushButton>

class QKeyEvent;

// Used in the form as a promoted QPushButton, with autoDefault and default
// left false. Example: focus on Button3, press Enter: clicked() is emitted
// once; press Escape: nothing.
class KeyboardPushButton : public QPushButton {
  Q_OBJECT

 public:
  explicit KeyboardPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
