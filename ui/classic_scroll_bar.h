// SPDX-License-Identifier: MIT
// A scroll bar whose keys and mouse buttons work as on classic desktop
// scroll bars, where Qt's differ:
// - Right and Down move one small step towards the maximum, Left and Up one
//   towards the minimum (Qt's QScrollBar turns the arrow keys the other way);
// - the middle button does nothing, so a click in the track always moves by
//   one page step instead of jumping to where the pointer is.
// - while it has the keyboard focus, a focus frame is drawn inside its thumb
//   (Fusion draws no focus mark on a scroll bar at all).
// PageUp, PageDown, Home, End, the arrows' and the track's left clicks and
// dragging the thumb are Qt's own and already behave so.
#pragma once

#include <QScrollBar>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// Used in the form as a promoted QScrollBar. Example: at position 10 with
// the focus, Right moves it to 11 and Up back to 10; a middle click in the
// track leaves it at 10.
class ClassicScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ClassicScrollBar(QWidget* parent = nullptr) : QScrollBar(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
