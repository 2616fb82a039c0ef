// SPDX-License-Identifier: MIT
// The window's controls made from the layout table, its scrolling, its
// keyboard focus, and the eight handlers on the library.
#include "form1.h"

#include <algorithm>
#include <cwchar>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/about_text.h"
#include "core/int_text.h"
#include "core/report.h"
#include "hero_items_dialog.h"
#include "locale_separator.h"
#include "pane.h"
#include "wide_text.h"
#include "window_fonts.h"

namespace dotacalc::win32 {
namespace {

// The constructor registers both class names. Each window procedure finds the TForm1 through the
// window's GWLP_USERDATA.
constexpr wchar_t kFrameClass[] = L"DotacalcForm1";
constexpr wchar_t kClientClass[] = L"DotacalcClientArea";

// Where the window opens, at 96 DPI, frame and title bar included.
constexpr int kOuterLeft = 209;
constexpr int kOuterTop = 126;

// How far one click on an arrow of the frame's scroll bars moves the view.
constexpr int kFrameScrollLine = 8;

// The frame's scroll bars are shown by SetScrollInfo when they are needed.
constexpr DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The window class and styles of each kind of control.
struct TControlClass {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

// RadioButton leaves the switch and takes the final return. Any kind not listed also ends there.
TControlClass ClassOf(TControlKind kind) {
  switch (kind) {
    case TControlKind::GroupBox:
      return {L"BUTTON", BS_GROUPBOX, 0};
    case TControlKind::Label:
      return {L"STATIC", WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case TControlKind::Edit:
      return {L"EDIT", WS_CLIPSIBLINGS | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TControlKind::ScrollBar:
      return {L"SCROLLBAR", WS_CLIPSIBLINGS | SBS_HORZ, 0};
    case TControlKind::Button:
      return {L"BUTTON", WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0};
    case TControlKind::Pane:
      // The pane is a multi-line EDIT. ES_WANTRETURN keeps Enter inside it instead of letting the
      // dialog manager turn it into IDOK. ES_NOHIDESEL keeps its selection visible when the focus
      // is elsewhere.
      return {L"EDIT",
              WS_CLIPSIBLINGS | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_WANTRETURN |
                  ES_AUTOVSCROLL | ES_NOHIDESEL,
              WS_EX_CLIENTEDGE};
    case TControlKind::RadioButton:
      break;
  }
  return {L"BUTTON", WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON, 0};
}

// The screen's DPI, after the program has declared itself DPI-aware.
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A device that reports no DPI (zero or less) is treated as 96.
  return dpi > 0 ? dpi : 96;
}

// The program's title, as the platform would show it: the executable's
// file name without its folder and extension ("dotacalc").
std::wstring ProgramTitle() {
  // Worked example: "C:\games\dotacalc.exe" gives "dotacalc". With no folder separator, npos + 1
  // wraps to 0 and the whole name is kept. With no dot, rfind gives npos and the whole name is
  // kept.
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring_view name(path);
  name = name.substr(name.find_last_of(L"\\/") + 1);
  return std::wstring(name.substr(0, name.rfind(L'.')));
}

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // COLOR_BTNFACE + 1 is the Win32 convention for asking the class to paint with the system colour
  // itself.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

// Which of the dialog manager's scroll requests the level bar turns into
// a new position, from `position`; nullopt-like -1 for none (end of scroll).
int RequestedLevel(WORD request, const SCROLLINFO& info) {
  // A line step and a page step both move by exactly one level. For example, nPos 5 with
  // SB_PAGERIGHT gives 6. Any other request, such as SB_ENDSCROLL, returns the current position,
  // which OnLevelScroll treats as no change.
  switch (request) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
      return info.nPos - 1;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
      return info.nPos + 1;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return info.nTrackPos;
    case SB_LEFT:
      return info.nMin;
    case SB_RIGHT:
      return info.nMax;
    default:
      return info.nPos;
  }
}

// Every caption and initial text of the layout, one after the other: what
// the window font has to draw.
std::wstring AllCaptions() {
  // The caption is concatenated with every control's text, so CreateWindowFont sees every
  // character the window shows.
  std::wstring captions = FormCaption();
  for (const TControlLayout& control : FormControls()) captions += control.text;
  return captions;
}

}  // namespace

TForm1::TForm1(HINSTANCE instance)
    : instance_(instance), dpi_(ScreenDpi()), separator_(UserDecimalSeparator()) {
  // RegisterWindowMessageW gives 0 on failure. OnFrameMessage tests for 0 so that it never
  // confuses this message with WM_NULL.
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  // Both fonts exist before CreateControls, which sends them to the controls with WM_SETFONT.
  windowFont_ = CreateWindowFont(dpi_, AllCaptions());
  paneFont_ = CreatePaneFont(dpi_);
  RegisterWindowClass(instance_, kFrameClass, FrameProc);
  RegisterWindowClass(instance_, kClientClass, ClientProc);

  // The outer size of the layout, grown where this system's frame would
  // leave the client area smaller than the controls' extent.
  const TSize extent = FormExtent();
  // AdjustWindowRectEx turns the scaled extent into the outer size this frame style needs. For
  // example, if the scaled outer size is 800 wide but the frame needs 812 around the extent, 812
  // is used.
  RECT needed = {0, 0, Scaled(extent.width, dpi_), Scaled(extent.height, dpi_)};
  AdjustWindowRectEx(&needed, kFrameStyle, FALSE, WS_EX_CONTROLPARENT);
  const TSize outer = FormOuterSize();
  const int width = std::max<int>(Scaled(outer.width, dpi_), needed.right - needed.left);
  const int height = std::max<int>(Scaled(outer.height, dpi_), needed.bottom - needed.top);
  // `this` goes in as the creation parameter. FrameProc stores it and sets frame_ at WM_NCCREATE,
  // so messages sent before CreateWindowExW returns already reach OnFrameMessage. A WM_SIZE among
  // them finds client_ still null.
  frame_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFrameClass, FormCaption(), kFrameStyle,
                           Scaled(kOuterLeft, dpi_), Scaled(kOuterTop, dpi_), width, height,
                           nullptr, nullptr, instance_, this);
  // The client area paints its face under the group boxes, which draw
  // only their frames and captions: so it does not clip its children.
  client_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClientClass, nullptr, WS_CHILD | WS_VISIBLE, 0, 0,
                            Scaled(extent.width, dpi_), Scaled(extent.height, dpi_), frame_,
                            nullptr, instance_, this);
  // The controls are children of client_, so it has to exist before they are made.
  CreateControls();
  UpdateFrameScrollBars();
  // The first edit box is where RestoreFocus sends the focus at the first activation.
  lastFocus_ = boxes_[0];
}

TForm1::~TForm1() {
  // The frame may already be gone after WM_DESTROY. The fonts are deleted only once the window and
  // its controls no longer use them.
  if (IsWindow(frame_)) DestroyWindow(frame_);
  DeleteObject(windowFont_);
  DeleteObject(paneFont_);
}

void TForm1::Show(int showCommand) {
  ShowWindow(frame_, showCommand);
  UpdateWindow(frame_);
}

int TForm1::RunMessageLoop() {
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 on error, and both end the loop. The wParam of WM_QUIT
  // is the code PostQuitMessage(0) passed.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog manager handles Tab, the arrow keys, Enter and Escape for the frame's controls.
    // WS_GROUP, WS_TABSTOP and WS_EX_CONTROLPARENT decide where those keys go.
    if (IsDialogMessageW(frame_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void TForm1::CreateControls() {
  const std::span<const TControlLayout> layout = FormControls();
  controls_.reserve(layout.size());
  // Element i of controls_ is the window of layout entry i. ControlId and IndexOfControlId rely on
  // this to map between IDs and the layout.
  for (std::size_t i = 0; i < layout.size(); ++i) controls_.push_back(CreateControl(layout[i], i));
  for (int n = 1; n <= kHeroInputTextCount; ++n) {
    // Box n is stored at boxes_[n - 1], looked up by the name "Edit1", "Edit2" and so on.
    boxes_[n - 1] = Control((L"Edit" + std::to_wstring(n)).c_str());
  }
}

HWND TForm1::CreateControl(const TControlLayout& layout, std::size_t index) {
  const TControlClass kind = ClassOf(layout.kind);
  DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
  // Every control starts a group of its own but the second and third radio
  // button, so the arrow keys move among the three radio buttons only.
  const std::wstring_view name(layout.name);
  if (name != L"RadioButton2" && name != L"RadioButton3") style |= WS_GROUP;
  // Among the radio buttons, only the checked one is a tab stop, so Tab lands on the current
  // choice. If none is checked, none is a tab stop.
  if (layout.tabStop && (layout.kind != TControlKind::RadioButton || layout.checked)) {
    style |= WS_TABSTOP;
  }
  HWND control = CreateWindowExW(
      kind.extendedStyle, kind.className, layout.text, style, Scaled(layout.left, dpi_),
      Scaled(layout.top, dpi_), Scaled(layout.width, dpi_), Scaled(layout.height, dpi_), client_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(index))), instance_, nullptr);
  // FALSE asks for no redraw; the frame is not shown until Show.
  SendMessageW(
      control, WM_SETFONT,
      reinterpret_cast<WPARAM>(layout.kind == TControlKind::Pane ? paneFont_ : windowFont_), FALSE);
  switch (layout.kind) {
    case TControlKind::Edit:
    case TControlKind::Pane:
      // No limit but the platform's largest, as a box of ten megabytes needs.
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
      break;
    case TControlKind::ScrollBar: {
      const TLevelRange range = LevelRange();
      SCROLLINFO info = {};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
      info.nMin = range.minimum;
      info.nMax = range.maximum;
      // A page of 0 gives a fixed-size thumb. The position runs from minimum to maximum inclusive.
      info.nPage = 0;
      info.nPos = range.initial;
      SetScrollInfo(control, SB_CTL, &info, TRUE);
      break;
    }
    case TControlKind::RadioButton:
      if (layout.checked) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
      break;
    case TControlKind::Label:
      if (layout.fitsCaption) FitCaptionSizedLabel(control);
      break;
    default:
      break;
  }
  return control;
}

// A label that sizes itself takes its caption's extent in the window font.
void TForm1::FitCaptionSizedLabel(HWND label) {
  // The buffer has room for the terminator. Resizing to the count GetWindowTextW copied then drops
  // it.
  std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
  caption.resize(static_cast<std::size_t>(
      GetWindowTextW(label, caption.data(), static_cast<int>(caption.size()))));
  HDC context = GetDC(label);
  // The label's device context starts with its default font, so the window font is selected to
  // measure, then the previous font is put back before the context is released.
  HGDIOBJ previous = SelectObject(context, windowFont_);
  SIZE extent = {};
  GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &extent);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(label, context);
  // The label keeps its position and takes the caption's width and the font's line height.
  SetWindowPos(label, nullptr, 0, 0, extent.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER);
}

HWND TForm1::Control(const wchar_t* name) const {
  const int index = IndexOfControl(name);
  // A name absent from the layout gives nullptr.
  return index < 0 ? nullptr : controls_.at(static_cast<std::size_t>(index));
}

LRESULT CALLBACK TForm1::FrameProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  // Messages that come before WM_NCCREATE find no pointer stored yet and go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<TForm1*>(create->lpCreateParams)->frame_ = window;
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, w, l);
  return form->OnFrameMessage(message, w, l);
}

LRESULT CALLBACK TForm1::ClientProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<TForm1*>(create->lpCreateParams)->client_ = window;
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, w, l);
  return form->OnClientMessage(message, w, l);
}

LRESULT TForm1::OnFrameMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SIZE:
      UpdateFrameScrollBars();
      return 0;
    case WM_HSCROLL:
      ScrollFrame(SB_HORZ, LOWORD(w));
      return 0;
    case WM_VSCROLL:
      ScrollFrame(SB_VERT, LOWORD(w));
      return 0;
    // On deactivation the focused child is remembered. On activation of a window that is not
    // minimized (high word 0) the focus returns to that child. Returning 0 keeps the default
    // handling from moving the focus itself.
    case WM_ACTIVATE:
      if (LOWORD(w) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(frame_, focus)) lastFocus_ = focus;
      } else if (HIWORD(w) == 0) {
        RestoreFocus();
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_NEXTDLGCTL:
      // A nonzero low word of l means w is the window to focus. Otherwise a nonzero w means the
      // previous tab stop.
      if (LOWORD(l) != 0) {
        MoveFocus(reinterpret_cast<HWND>(w));
      } else {
        MoveFocusToNextTabStop(w != 0);
      }
      return 0;
    case WM_COMMAND:
      // Enter comes here from the dialog manager as IDOK: it presses the
      // button that has the focus and nothing else; Escape (IDCANCEL)
      // presses nothing.
      if (LOWORD(w) == IDOK) {
        // GetDlgCtrlID gives 0 for a window without a control ID. IndexOfControlId then decides
        // whether it belongs to the layout.
        const int index = IndexOfControlId(GetDlgCtrlID(GetFocus()));
        if (index >= 0 && FormControls()[index].kind == TControlKind::Button) {
          OnCommand(ControlId(index), BN_CLICKED);
        }
      }
      return 0;
    case WM_SETTINGCHANGE:
      // Any change of the settings, "intl" among them, may bring a new
      // separator; the next calculation uses it.
      separator_ = ChangedUserDecimalSeparator();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        separator_ = ChangedUserDecimalSeparator();
        return 0;
      }
      return DefWindowProcW(frame_, message, w, l);
  }
}

LRESULT TForm1::OnClientMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      // The controls' notifications come here because the client area is their parent. The low
      // word of w is the control ID and the high word is the notification code.
      OnCommand(LOWORD(w), HIWORD(w));
      return 0;
    case WM_HSCROLL:
      if (reinterpret_cast<HWND>(l) == Control(L"ScrollBar1")) OnLevelScroll(LOWORD(w));
      return 0;
    case WM_NEXTDLGCTL:
      // A multi-line EDIT asks its parent to move the focus on at Tab.
      return OnFrameMessage(message, w, l);
    default:
      return DefWindowProcW(client_, message, w, l);
  }
}

void TForm1::UpdateFrameScrollBars() {
  if (client_ == nullptr) return;
  // The client area as it would be without scroll bars, and what the
  // controls' extent leaves of it once the bars it needs are shown.
  RECT area = {};
  GetClientRect(frame_, &area);
  const LONG style = GetWindowLongW(frame_, GWL_STYLE);
  // GetClientRect leaves out the bars already shown, so their thickness is added back.
  int width = area.right + ((style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  int height = area.bottom + ((style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
  const int extentWidth = Scaled(FormExtent().width, dpi_);
  const int extentHeight = Scaled(FormExtent().height, dpi_);
  // Worked example with 17-pixel bars: a 500 × 400 area and a 600 × 390 extent. 500 < 600 needs
  // the horizontal bar. That leaves 383 < 390, so the vertical bar is needed too. The view is then
  // 483 × 383.
  bool horizontal = width < extentWidth;
  const bool vertical = height < extentHeight ||
                        (horizontal && height - GetSystemMetrics(SM_CYHSCROLL) < extentHeight);
  if (vertical) width -= GetSystemMetrics(SM_CXVSCROLL);
  // The horizontal test is repeated because the vertical bar can make a width that fitted too
  // narrow.
  horizontal = width < extentWidth;
  if (horizontal) height -= GetSystemMetrics(SM_CYHSCROLL);

  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  info.nMax = extentWidth - 1;
  // A window too small to show anything gets a page of 0 instead of a negative size.
  info.nPage = static_cast<UINT>(std::max(width, 0));
  SetScrollInfo(frame_, SB_HORZ, &info, TRUE);
  info.nMax = extentHeight - 1;
  info.nPage = static_cast<UINT>(std::max(height, 0));
  SetScrollInfo(frame_, SB_VERT, &info, TRUE);
  // Changing the page can make the system clamp the positions, so the client area is placed again.
  PlaceClientArea();
}

void TForm1::ScrollFrame(int bar, WORD request) {
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(frame_, bar, &info);
  int position = info.nPos;
  const int line = Scaled(kFrameScrollLine, dpi_);
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      // SB_BOTTOM asks for nMax, which SetScrollInfo clamps to nMax − nPage + 1. With a 600-wide
      // extent and a page of 483, that is 117.
      position = info.nMax;
      break;
    // Requests that move nothing, such as SB_ENDSCROLL, change neither the position nor the client
    // area.
    default:
      return;
  }
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(frame_, bar, &info, TRUE);  // the system clamps it
  PlaceClientArea();
}

void TForm1::PlaceClientArea() {
  const int left = GetScrollPos(frame_, SB_HORZ);
  const int top = GetScrollPos(frame_, SB_VERT);
  // The client area moves by minus the scroll positions. A horizontal position of 117 puts it at x
  // = −117.
  SetWindowPos(client_, nullptr, -left, -top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::RestoreFocus() {
  // The remembered control is used only while it is still a window; otherwise the first edit box
  // gets the focus.
  MoveFocus(lastFocus_ != nullptr && IsWindow(lastFocus_) ? lastFocus_ : boxes_[0]);
}

void TForm1::MoveFocus(HWND to) {
  if (to == nullptr) return;
  SetFocus(to);
  // Only controls answering DLGC_HASSETSEL, such as the edit boxes and the pane, get their whole
  // text selected; buttons do not.
  if (SendMessageW(to, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
    SendMessageW(to, EM_SETSEL, 0, -1);
  }
}

void TForm1::MoveFocusToNextTabStop(bool backwards) {
  // Because the client area has WS_EX_CONTROLPARENT, GetNextDlgTabItem searches the controls
  // inside it as the frame's own.
  MoveFocus(GetNextDlgTabItem(frame_, GetFocus(), backwards ? TRUE : FALSE));
}

void TForm1::OnCommand(int id, int notification) {
  const int index = IndexOfControlId(id);
  // Only clicks reach the handlers; other notifications, such as an edit box's changes, are
  // dropped here.
  if (index < 0 || notification != BN_CLICKED) return;
  const std::wstring_view name(FormControls()[index].name);
  if (name == L"Button1") {
    Button1Click();
  } else if (name == L"Button2") {
    Button2Click();
  } else if (name == L"Button3") {
    Button3Click();
  } else if (name == L"Button4") {
    Button4Click();
  } else if (name == L"RadioButton1") {
    RadioButton1Click();
  } else if (name == L"RadioButton2") {
    RadioButton2Click();
  } else if (name == L"RadioButton3") {
    RadioButton3Click();
  }
}

void TForm1::OnLevelScroll(WORD request) {
  HWND bar = Control(L"ScrollBar1");
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(bar, SB_CTL, &info);
  // Worked example: at the maximum, SB_LINERIGHT asks for maximum + 1. That is clamped back to the
  // maximum, equals nPos, and leaves both the bar and Label12 unchanged.
  const int position = std::clamp(RequestedLevel(request, info), info.nMin, info.nMax);
  if (position == info.nPos) return;
  SetScrollPos(bar, SB_CTL, position, TRUE);
  ScrollBar1Change();
}

template <typename Handler>
void TForm1::RunShowingFailures(Handler handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    MessageBoxW(frame_, WideFromUtf8(failure.what()).c_str(), ProgramTitle().c_str(),
                MB_OK | MB_ICONERROR);
  }
}

void TForm1::Button1Click() {
  RunShowingFailures([this] {
    TPaneReportSink sink(Control(L"Memo1"));
    // The boxes, the level, the attribute and the separator are read at the moment of the click.
    // Lines go to Memo1 through the sink.
    RunCalculation(InputTexts(), LevelPosition(), primary_, separator_, sink);
  });
}

void TForm1::ScrollBar1Change() {
  const std::wstring caption = L"当前等级" + WideFromUtf8(IntText(LevelPosition()));
  SetWindowTextW(Control(L"Label12"), caption.c_str());
}

void TForm1::RadioButton1Click() {
  // An automatic radio button is already checked when its click arrives. Only the checked button's
  // handler changes primary_.
  if (SendMessageW(Control(L"RadioButton1"), BM_GETCHECK, 0, 0) == BST_CHECKED) {
    primary_ = PrimaryAttribute::Strength;
  }
}

void TForm1::RadioButton2Click() {
  if (SendMessageW(Control(L"RadioButton2"), BM_GETCHECK, 0, 0) == BST_CHECKED) {
    primary_ = PrimaryAttribute::Agility;
  }
}

void TForm1::RadioButton3Click() {
  if (SendMessageW(Control(L"RadioButton3"), BM_GETCHECK, 0, 0) == BST_CHECKED) {
    primary_ = PrimaryAttribute::Intelligence;
  }
}

void TForm1::Button2Click() { ClearPane(Control(L"Memo1")); }

void TForm1::Button3Click() {
  HWND pane = Control(L"Memo1");
  // Each about line is appended to the pane without clearing it first.
  for (std::string_view line : AboutLines()) AppendPaneLine(pane, WideFromUtf8(line));
}

void TForm1::Button4Click() {
  const std::optional<HeroItemsPicks> accepted =
      RunHeroItemsDialog(frame_, dpi_, picks_, primary_, LevelPosition());
  if (accepted) UsePicks(*accepted);
}

void TForm1::UsePicks(const HeroItemsPicks& picks) {
  RunShowingFailures([this, &picks] {
    for (const heroes::BoxText& box :
         PickedBoxTexts(picks, primary_, separator_, LevelPosition())) {
      // box.edit counts from 1, so box n is written to boxes_[n - 1].
      SetWindowTextW(boxes_[static_cast<std::size_t>(box.edit - 1)],
                     WideFromUtf8(box.text).c_str());
    }
    // picks_ changes only after every box has been written, so a failure shown by
    // RunShowingFailures keeps the old picks.
    picks_ = picks;
    // With no hero, the radio buttons and primary_ stay as they were.
    if (picks.hero == nullptr) return;
    constexpr std::array<std::pair<const wchar_t*, PrimaryAttribute>, 3> kButtons = {{
        {L"RadioButton1", PrimaryAttribute::Strength},
        {L"RadioButton2", PrimaryAttribute::Agility},
        {L"RadioButton3", PrimaryAttribute::Intelligence},
    }};
    for (const auto& [button, attribute] : kButtons) {
      // BM_SETCHECK sends no click, so the three click handlers are then called directly. Only the
      // one whose button is now checked sets primary_.
      SendMessageW(Control(button), BM_SETCHECK,
                   attribute == picks.hero->primary ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    RadioButton1Click();
    RadioButton2Click();
    RadioButton3Click();
  });
}

// Box n's whole text, as UTF-8, is element n.
const THeroInputTexts& TForm1::InputTexts() {
  for (int n = 1; n <= kHeroInputTextCount; ++n) {
    HWND box = boxes_[n - 1];
    // The buffer is sized for the terminator, then shrunk to the count copied. The result is
    // converted into element n. The returned reference is the member object, overwritten by the
    // next call.
    wideText_.resize(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1);
    wideText_.resize(static_cast<std::size_t>(
        GetWindowTextW(box, wideText_.data(), static_cast<int>(wideText_.size()))));
    Utf8FromWide(wideText_, inputTexts_.Edit(n));
  }
  return inputTexts_;
}

int TForm1::LevelPosition() const {
  // The level is the scroll bar's current position; controls_.at throws for an index the vector
  // does not hold.
  return GetScrollPos(controls_.at(static_cast<std::size_t>(IndexOfControl(L"ScrollBar1"))),
                      SB_CTL);
}

}  // namespace dotacalc::win32
