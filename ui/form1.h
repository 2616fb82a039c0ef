// SPDX-License-Identifier: MIT
// The calculator's one window. Its controls, their places, captions, initial
// texts, tab order and the signal-to-handler connections all come from the
// form file form1.ui; this class adds the seven handlers and the glue that
// Qt needs to show the form as it was designed.
#pragma once

#include <QWidget>

#include "core/hero_inputs.h"
#include "ui_form1.h"

// The main window Form1. Building it fires no handler: the form sets every
// initial state before it makes the connections. Example: a new TForm1 shows
// "15" in Edit1, level 1 on ScrollBar1, "当前等级1" in Label12, RadioButton3
// checked and an empty Memo1.
class TForm1 : public QWidget, private Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 private slots:
  // "开始计算": one calculation with the boxes' texts, the level and the
  // primary attribute, its report appended to Memo1.
  void Button1Click();
  // The level label follows the scroll bar: "当前等级" and the level.
  void ScrollBar1Change();
  // Each radio handler sets the primary attribute when its button is checked.
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  // "清屏": empties Memo1, including anything the user typed.
  void Button2Click();
  // "关于": appends the About text to Memo1.
  void Button3Click();

 private:
  const dotacalc::THeroInputTexts& InputTexts();

  // The texts of the last calculation, kept so that a text is converted
  // only when its box has changed, into the memory it had: a box of ten
  // megabytes costs no conversion a report, and a new text no fresh memory
  // beyond its own.
  dotacalc::THeroInputTexts inputTexts_;
};
