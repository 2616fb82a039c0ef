// SPDX-License-Identifier: MIT
// The calculator's one window. Its controls, their places, captions, initial
// texts, tab order and the signal-to-handler connections all come from the
// form file form1.ui; this class adds the eight handlers and the glue that
// Qt needs to show the form as it was designed.
#pragma once

#include <QWidget>

#include <array>

#include "core/hero_inputs.h"
#include "hero_items_picks.h"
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
  // "英雄与物品…": opens the hero-and-items dialog (window-modal) with the
  // picks last accepted and the level on ScrollBar1, at which its skills
  // are learned; its 确定 writes them into the boxes (UsePicks),
  // its 取消 changes nothing.
  void Button4Click();

 private:
  // Box n is element n - 1: Edit1 first, Edit28 last.
  std::array<LongTextLineEdit*, dotacalc::kHeroInputTextCount> Boxes() const;
  const dotacalc::THeroInputTexts& InputTexts();
  // Writes PickedBoxTexts of `picks` at the window's level, with the
  // window's separator, into the boxes through their setter, and clicks the
  // radio button of the hero's primary attribute, so its handler runs as
  // for a click; the level stays.
  // Pudge with Bracer: Edit1 "25", Edit14 "6", RadioButton1 checked.
  void UsePicks(const HeroItemsPicks& picks);
  // The radio button of `attribute`: RadioButton1 for strength, 2 for
  // agility, 3 for intelligence.
  QAbstractButton* RadioButtonOf(dotacalc::PrimaryAttribute attribute) const;

  // The texts of the last calculation, kept so that a text is converted
  // only when its box has changed, into the memory it had: a box of ten
  // megabytes costs no conversion a report, and a new text no fresh memory
  // beyond its own.
  dotacalc::THeroInputTexts inputTexts_;
  // What the dialog last wrote, where it opens next time.
  HeroItemsPicks picks_;
};
