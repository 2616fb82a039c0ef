// SPDX-License-Identifier: MIT
// A radio button that keeps the classic desktop rules for a group of
// exclusive choices, which Qt's own radio button does not:
// - only the checked button of the group is a Tab stop (the others still take
//   the focus from a mouse press or the arrow keys); Qt's own rule makes the
//   button that last had the focus the Tab stop, checked or not;
// - the keyboard moving the focus onto an unchecked button checks it;
// - the arrow keys move through the group in the order of its buttons, Up
//   and Left to the previous one, Down and Right to the next, wrapping at the
//   ends, and check the button they reach (Qt moves by screen position and
//   turns Left and Right the other way in a column);
// - becameChecked() is announced once each time the button turns from
//   unchecked to checked, whatever caused it, and never otherwise.
#pragma once

#include <QRadioButton>

class QFocusEvent;
class QKeyEvent;

// Used in the form as a promoted QRadioButton. Example: with RadioButton3
// checked, a click on RadioButton1 unchecks RadioButton3 (no signal), checks
// RadioButton1 and emits RadioButton1's becameChecked() once; a second click
// on RadioButton1 emits nothing; Up on RadioButton1 then checks RadioButton3.
class ExclusiveRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit ExclusiveRadioButton(QWidget* parent = nullptr);

 signals:
  // The button has just turned from unchecked to checked; the other buttons
  // of the group are already unchecked.
  void becameChecked();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void followCheckedState(bool checked);
  void makeCheckedSiblingTheTabStop();
  void moveInGroup(int step);
  void applyTabStop();
};
