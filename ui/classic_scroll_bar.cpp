// SPDX-License-Identifier: MIT
// Arrow keys, the middle button and the focus mark of the level scroll bar.
#include "classic_scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

// Right and Down step towards the maximum, Left and Up towards the minimum, through triggerAction,
// so the value changes as after a click on an arrow; any other key goes to QScrollBar unchanged
// and keeps its own accepted state.
void ClassicScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  // Accepted, so an arrow key handled here does not travel on to the parent widget.
  event->accept();
}

void ClassicScrollBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QScrollBar::mousePressEvent(event);
}

void ClassicScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  // The release is swallowed as well, so QScrollBar never sees the release of a middle press it
  // never saw.
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QScrollBar::mouseReleaseEvent(event);
}

void ClassicScrollBar::paintEvent(QPaintEvent* event) {
  // The frame is drawn after the bar itself so it lies on top of the thumb, 2 pixels in from each
  // edge of the thumb.
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionSlider slider;
  initStyleOption(&slider);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = style()
                   ->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this)
                   .adjusted(2, 2, -2, -2);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
