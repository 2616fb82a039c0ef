// SPDX-License-Identifier: MIT
// The exclusive radio button's tab stop, keyboard check and check signal.
#include "exclusive_radio_button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QList>

namespace {

bool CameFromKeyboard(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

}  // namespace

ExclusiveRadioButton::ExclusiveRadioButton(QWidget* parent) : QRadioButton(parent) {
  applyTabStop();
  connect(this, &QAbstractButton::toggled, this, &ExclusiveRadioButton::followCheckedState);
}

void ExclusiveRadioButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);  // makes this button the group's Tab stop
  makeCheckedSiblingTheTabStop();
  // The arrow keys check the next button before moving the focus onto it, so
  // this only acts when the focus arrives on a button that is still unchecked.
  if (!isChecked() && CameFromKeyboard(event->reason())) {
    click();
  }
}

void ExclusiveRadioButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      moveInGroup(-1);
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      moveInGroup(+1);
      break;
    default:
      QRadioButton::keyPressEvent(event);
      return;
  }
  event->accept();
}

// The group's buttons in the order the form made them; the button reached is
// checked first, so its focus-in has nothing left to check.
void ExclusiveRadioButton::moveInGroup(int step) {
  const QList<ExclusiveRadioButton*> group =
      parentWidget() == nullptr ? QList<ExclusiveRadioButton*>{this}
                                : parentWidget()->findChildren<ExclusiveRadioButton*>(
                                      QString(), Qt::FindDirectChildrenOnly);
  const qsizetype count = group.size();
  ExclusiveRadioButton* reached = group[(group.indexOf(this) + step + count) % count];
  if (!reached->isChecked()) reached->click();
  reached->setFocus(Qt::OtherFocusReason);
}

// Auto-exclusive buttons form a group with their siblings.
void ExclusiveRadioButton::makeCheckedSiblingTheTabStop() {
  if (parentWidget() == nullptr) {
    applyTabStop();
    return;
  }
  for (auto* sibling :
       parentWidget()->findChildren<ExclusiveRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    sibling->applyTabStop();
  }
}

// Qt unchecks the previous button (announcing its toggled(false)) before it
// announces this one's toggled(true), so the group always has one Tab stop.
void ExclusiveRadioButton::followCheckedState(bool checked) {
  applyTabStop();
  if (checked) {
    emit becameChecked();
  }
}

void ExclusiveRadioButton::applyTabStop() {
  setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
