// SPDX-License-Identifier: MIT
// The calculator's one window on Windows, on the system's own controls: a
// top-level frame that scrolls, a client area of the controls' extent
// inside it, and the 72 controls of the layout table (form_layout.h) on
// that area. This class adds the eight handlers and the glue to the
// library; it computes nothing itself.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/hero_inputs.h"
#include "form_layout.h"
#include "ui/hero_items_picks.h"

namespace dotacalc::win32 {

// The main window Form1. Building it fires no handler: every initial state
// is set as the controls are created. Example: a new TForm1 shows "15" in
// Edit1, level 1 on ScrollBar1, "当前等级1" in Label12, RadioButton3
// checked and an empty Memo1.
class TForm1 {
 public:
  // Creates the window, hidden, at its place on the screen.
  explicit TForm1(HINSTANCE instance);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Frame() const { return frame_; }

  // Shows the window as the program was asked (SW_SHOWDEFAULT and the like).
  void Show(int showCommand);

  // The message loop, with the dialog manager's keyboard navigation, until
  // the window is closed; the program's exit status.
  int RunMessageLoop();

 private:
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK ClientProc(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT OnFrameMessage(UINT message, WPARAM w, LPARAM l);
  LRESULT OnClientMessage(UINT message, WPARAM w, LPARAM l);

  void CreateControls();
  HWND CreateControl(const TControlLayout& layout, std::size_t index);
  void FitCaptionSizedLabel(HWND label);
  HWND Control(const wchar_t* name) const;

  // The frame's scroll bars follow its client size; the client area moves
  // under them, its controls with it.
  void UpdateFrameScrollBars();
  void ScrollFrame(int bar, WORD request);
  void PlaceClientArea();

  // Keyboard focus: the first activation and every later one put it on
  // the last focused control (Edit1 at first), a text box's text selected.
  void RestoreFocus();
  void MoveFocus(HWND to);
  void MoveFocusToNextTabStop(bool backwards);

  // Routes a command of a control to its handler.
  void OnCommand(int id, int notification);
  void OnLevelScroll(WORD request);

  // The handlers, as their names in the form.
  void Button1Click();
  void ScrollBar1Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void Button2Click();
  void Button3Click();
  // "英雄与物品…": runs the hero-and-items dialog modally with the picks
  // last accepted and the level on ScrollBar1, at which its skills are
  // learned; its "确定" writes them into the boxes (UsePicks), its "取消"
  // changes nothing.
  void Button4Click();
  // Writes PickedBoxTexts of `picks` at the window's level, with the
  // window's separator, into the boxes, and checks the radio button of the
  // hero's primary attribute, running its handler; the level stays.
  // Pudge with Bracer: Edit1 "25", Edit14 "6", RadioButton1 checked.
  void UsePicks(const HeroItemsPicks& picks);

  // Runs `handler`; a failure that leaves it is shown in a message box with
  // an error icon under the program's title, and the window carries on.
  template <typename Handler>
  void RunShowingFailures(Handler handler);

  const dotacalc::THeroInputTexts& InputTexts();
  int LevelPosition() const;

  HINSTANCE instance_;
  int dpi_;
  HFONT windowFont_ = nullptr;
  HFONT paneFont_ = nullptr;
  HWND frame_ = nullptr;
  HWND client_ = nullptr;
  std::vector<HWND> controls_;                        // as FormControls()
  std::array<HWND, kHeroInputTextCount> boxes_ = {};  // Edit1 first
  HWND lastFocus_ = nullptr;
  dotacalc::PrimaryAttribute primary_ = dotacalc::PrimaryAttribute::Intelligence;
  std::string separator_;
  UINT taskbarCreated_ = 0;
  // The texts of the last calculation, kept so that each box's text finds
  // the memory it had.
  dotacalc::THeroInputTexts inputTexts_;
  std::wstring wideText_;
  // What the dialog last wrote, where it opens next time.
  HeroItemsPicks picks_;
};

}  // namespace dotacalc::win32
