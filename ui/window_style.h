// SPDX-License-Identifier: MIT
// The widget style of the program: Fusion everywhere, so the window looks and
// behaves the same on every desktop, with one change for group boxes.
#pragma once

#include <QProxyStyle>

// Fusion, with two changes. The output pane's frame is drawn as an edit
// box's, which shows the keyboard focus as Fusion's line edits do (Fusion
// draws a scroll area's frame the same with or without it). And a group box's frame runs through
// the middle of its caption, broken where the caption stands and with the caption set in from the
// left edge, instead of below it: the form puts controls as close under a group box's top edge as
// classic desktop forms do, and Fusion's lower frame would cross them. Example: a captioned group
// box of 433 × 185 with a 16-pixel caption line has its frame's top edge 8 pixels below the box's
// top.
class WindowStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  WindowStyle();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Makes WindowStyle the application's style; the QApplication must exist.
void UseWindowStyle();
