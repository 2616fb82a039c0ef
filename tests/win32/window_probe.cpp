// SPDX-License-Identifier: MIT
// dotacalc-window-probe.exe: looks into the running dotacalc.exe from
// outside, for the black-box tests under wine. It finds the window by its
// class and each control by its name in the layout table, and
//
//   text NAME                      prints the control's text (UTF-8, as is)
//   set NAME TEXT                  sets the control's text (WM_SETTEXT)
//   set-file NAME PATH             sets it to the UTF-8 contents of PATH
//   set-clipboard PATH             puts the UTF-8 contents of PATH on the
//                                  clipboard as text, for a paste
//   wait-length NAME COUNT SECONDS waits until the control's text is COUNT
//                                  characters (UTF-16 units) long
//   checked NAME                   prints 1 when the radio button is checked
//   focus                          prints the name of the focused control
//   where NAME                     prints the screen point at its centre
//   rect NAME                      prints its screen rectangle: left top
//                                  right bottom
//   close                          asks the window to close (WM_CLOSE)
//   wait-shown SECONDS             waits until the window is shown and painted
//   wait-closed SECONDS            waits until no window of the program is left
//   wait-cursor X Y SECONDS        waits until the system puts the mouse
//                                  pointer at the screen point X, Y
//   wait-lines COUNT SECONDS       waits until Memo1 holds COUNT line breaks
//   wait-text NAME TEXT SECONDS    waits until the control's text is TEXT
//   wait-focus NAME SECONDS        waits until NAME has the focus
//   set-decimal SEPARATOR          sets the user's decimal separator and
//                                  announces the change ("intl")
//   screenshot PATH                writes what the screen shows of the
//                                  window as a 32-bit bottom-up BMP file
//   texts NAME...                  prints each control's text and a line break
//
// and, in the "英雄与物品" dialog, each control named as in its layout table
// (hero_items_layout.h) or, in a skill row, "Skill:NAME:PART" (the
// ability's English name as the row shows it, the part as TSkillRowPart:
// "Skill:Dragon Blood:LevelUp"):
//
//   dialog-wait-shown SECONDS      waits until the dialog is shown and painted
//   dialog-wait-closed SECONDS     waits until no dialog is left
//   dialog-text NAME               prints the control's text
//   dialog-set NAME TEXT           sets the control's text (WM_SETTEXT)
//   dialog-click NAME              clicks the button: a check box turns, and
//                                  the dialog gets its BN_CLICKED
//   dialog-checked NAME            prints 1 when the check box is checked
//   dialog-where NAME              prints the screen point at its centre
//   dialog-enabled NAME            prints 1 when the control is enabled
//   dialog-screenshot PATH         writes the dialog as screenshot does the window
//   dialog-list NAME               prints the list's rows, one a line, the
//                                  selected one after "> "
//
// A wait ends as soon as its condition holds; its limit is one only a fault
// reaches. Exit status 0 on success, 1 when the window, the control or the
// condition is not found in time, 2 for a usage error.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "form_layout.h"
#include "hero_items_layout.h"
#include "wide_text.h"

namespace {

using dotacalc::win32::FormControls;
using dotacalc::win32::Utf8FromWide;
using dotacalc::win32::WideFromUtf8;

HWND Frame() { return FindWindowW(L"DotacalcForm1", nullptr); }

HWND ClientArea() {
  HWND frame = Frame();
  return frame == nullptr ? nullptr : FindWindowExW(frame, nullptr, L"DotacalcClientArea", nullptr);
}

// The control named `name` ("Edit1", "Memo1"), nullptr when missing.
HWND ControlNamed(const std::wstring& name) {
  const int index = dotacalc::win32::IndexOfControl(name);
  HWND client = ClientArea();
  if (index < 0 || client == nullptr) return nullptr;
  return GetDlgItem(client, dotacalc::win32::ControlId(static_cast<std::size_t>(index)));
}

std::wstring TextOf(HWND control) {
  const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got =
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(got));
  return text;
}

HWND Dialog() { return FindWindowW(dotacalc::win32::kHeroItemsDialogClass, nullptr); }

// The parts of a skill row by their names in TSkillRowPart.
constexpr const wchar_t* kSkillRowPartNames[] = {L"Name",   L"Level",  L"LevelDown",  L"LevelUp",
                                                 L"Switch", L"Stacks", L"StacksDown", L"StacksUp"};

// The dialog's control named `name`: a fixed one ("HeroSearch"), or a part
// of the skill row whose name label reads NAME ("Skill:Dragon Blood:Level").
HWND DialogControlNamed(const std::wstring& name) {
  HWND dialog = Dialog();
  if (dialog == nullptr) return nullptr;
  if (const dotacalc::win32::TDialogControl* fixed =
          dotacalc::win32::HeroItemsDialogControl(name)) {
    return GetDlgItem(dialog, fixed->id);
  }
  const std::size_t first = name.find(L':');
  const std::size_t last = name.rfind(L':');
  if (name.substr(0, first) != L"Skill" || first == last) return nullptr;
  const std::wstring skill = name.substr(first + 1, last - first - 1);
  const std::wstring part = name.substr(last + 1);
  for (int row = 0;; ++row) {
    HWND label = GetDlgItem(
        dialog, dotacalc::win32::SkillRowControlId(row, dotacalc::win32::TSkillRowPart::Name));
    if (label == nullptr) return nullptr;
    if (TextOf(label) != skill) continue;
    for (int at = 0; at < dotacalc::win32::kSkillRowParts; ++at) {
      if (part == kSkillRowPartNames[at]) {
        return GetDlgItem(dialog, dotacalc::win32::SkillRowControlId(
                                      row, static_cast<dotacalc::win32::TSkillRowPart>(at)));
      }
    }
    return nullptr;
  }
}

// The UTF-8 contents of the file at `path`, as UTF-16.
std::wstring FileText(const wchar_t* path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return WideFromUtf8(bytes);
}

// Puts `text` on the clipboard as CF_UNICODETEXT; false when it cannot.
bool SetClipboardText(const std::wstring& text) {
  const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return false;
  std::memcpy(GlobalLock(memory), text.c_str(), size);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!set) GlobalFree(memory);
  CloseClipboard();
  return set;
}

int Print(std::wstring_view text) {
  const std::string bytes = Utf8FromWide(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return 0;
}

// The name of the window's control that has the keyboard focus, "" if none.
std::wstring FocusedName() {
  HWND frame = Frame();
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (frame == nullptr || !GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &info)) {
    return L"";
  }
  const int index = dotacalc::win32::IndexOfControlId(GetDlgCtrlID(info.hwndFocus));
  return index < 0 ? L"" : FormControls()[static_cast<std::size_t>(index)].name;
}

// Polls `holds` every 20 ms until it is true or `seconds` have passed.
template <typename Condition>
int WaitFor(double seconds, Condition holds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  while (!holds()) {
    if (GetTickCount64() > end) return 1;
    Sleep(20);
  }
  return 0;
}

bool IsShownAndPainted() {
  HWND frame = Frame();
  HWND pane = ControlNamed(L"Memo1");
  return frame != nullptr && pane != nullptr && IsWindowVisible(frame) &&
         !GetUpdateRect(frame, nullptr, FALSE) && !GetUpdateRect(pane, nullptr, FALSE);
}

std::size_t LineBreaks(const std::wstring& text) {
  std::size_t count = 0;
  for (wchar_t c : text) count += c == L'\n';
  return count;
}

// Writes the screen's pixels under `frame`, its frame included, to `path`.
int WriteScreenshot(HWND frame, const wchar_t* path) {
  RECT area = {};
  if (frame == nullptr || !GetWindowRect(frame, &area)) return 1;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const DWORD pixelBytes = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
  BITMAPFILEHEADER header = {};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof(header) + sizeof(info.bmiHeader);
  header.bfSize = header.bfOffBits + pixelBytes;
  FILE* out = _wfopen(path, L"wb");
  const bool written = out != nullptr && std::fwrite(&header, sizeof(header), 1, out) == 1 &&
                       std::fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out) == 1 &&
                       std::fwrite(bits, 1, pixelBytes, out) == pixelBytes;
  if (out != nullptr) std::fclose(out);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return written ? 0 : 1;
}

int Usage() {
  std::fputs("usage: dotacalc-window-probe COMMAND ARGUMENTS (see window_probe.cpp)\n", stderr);
  return 2;
}

// The dialog commands but the waits.
int RunOnDialog(const std::wstring& command, int argc, wchar_t** argv) {
  HWND target = DialogControlNamed(argv[2]);
  if (target == nullptr) {
    std::fputs("dotacalc-window-probe: no such dialog or control\n", stderr);
    return 1;
  }
  if (command == L"dialog-text" && argc == 3) return Print(TextOf(target));
  if (command == L"dialog-set" && argc == 4) {
    SendMessageW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
    return 0;
  }
  if (command == L"dialog-click" && argc == 3) {
    // What a click does: a check box turns, and the dialog hears of it.
    if ((GetWindowLongW(target, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
      const bool checked = SendMessageW(target, BM_GETCHECK, 0, 0) == BST_CHECKED;
      SendMessageW(target, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(GetParent(target), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(target), BN_CLICKED),
                             reinterpret_cast<LPARAM>(target), SMTO_NORMAL, 60000, &result)) {
      std::fprintf(stderr, "dotacalc-window-probe: the click was not taken (error %lu)\n",
                   GetLastError());
      return 1;
    }
    return 0;
  }
  if (command == L"dialog-checked" && argc == 3) {
    return Print(SendMessageW(target, BM_GETCHECK, 0, 0) == BST_CHECKED ? L"1\n" : L"0\n");
  }
  if (command == L"dialog-where" && argc == 3) {
    RECT area = {};
    GetWindowRect(target, &area);
    return Print(std::to_wstring((area.left + area.right) / 2) + L" " +
                 std::to_wstring((area.top + area.bottom) / 2) + L"\n");
  }
  if (command == L"dialog-enabled" && argc == 3) {
    return Print(IsWindowEnabled(target) ? L"1\n" : L"0\n");
  }
  if (command == L"dialog-list" && argc == 3) {
    const LRESULT count = SendMessageW(target, LB_GETCOUNT, 0, 0);
    const LRESULT selected = SendMessageW(target, LB_GETCURSEL, 0, 0);
    std::wstring rows;
    for (LRESULT row = 0; row < count; ++row) {
      std::wstring text(static_cast<std::size_t>(SendMessageW(target, LB_GETTEXTLEN, row, 0)) + 1,
                        L'\0');
      text.resize(static_cast<std::size_t>(
          SendMessageW(target, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
      rows += (row == selected ? L"> " : L"") + text + L"\n";
    }
    return Print(rows);
  }
  return Usage();
}

int Run(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  const std::wstring command = argv[1];
  const auto control = [&](int at) { return ControlNamed(argv[at]); };
  if (command == L"wait-shown" && argc == 3) return WaitFor(_wtof(argv[2]), IsShownAndPainted);
  if (command == L"close" && argc == 2) {
    HWND frame = Frame();
    return frame != nullptr && PostMessageW(frame, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (command == L"screenshot" && argc == 3) return WriteScreenshot(Frame(), argv[2]);
  if (command == L"dialog-screenshot" && argc == 3) return WriteScreenshot(Dialog(), argv[2]);
  if (command == L"wait-closed" && argc == 3) {
    return WaitFor(_wtof(argv[2]), [] { return Frame() == nullptr; });
  }
  if (command == L"wait-cursor" && argc == 5) {
    const POINT wanted = {_wtoi(argv[2]), _wtoi(argv[3])};
    return WaitFor(_wtof(argv[4]), [&] {
      POINT at = {};
      return GetCursorPos(&at) && at.x == wanted.x && at.y == wanted.y;
    });
  }
  if (command == L"focus" && argc == 2) return Print(FocusedName() + L"\n");
  if (command == L"set-decimal" && argc == 3) {
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, argv[2])) return 1;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 10000, &result);
    return 0;
  }
  if (command == L"wait-lines" && argc == 4) {
    const std::size_t count = static_cast<std::size_t>(_wtoi(argv[2]));
    return WaitFor(_wtof(argv[3]), [&] {
      HWND pane = ControlNamed(L"Memo1");
      return pane != nullptr && LineBreaks(TextOf(pane)) >= count;
    });
  }
  if (command == L"wait-focus" && argc == 4) {
    const std::wstring name = argv[2];
    return WaitFor(_wtof(argv[3]), [&] { return FocusedName() == name; });
  }
  if (command == L"set-clipboard" && argc == 3) return SetClipboardText(FileText(argv[2])) ? 0 : 1;
  if (command == L"wait-length" && argc == 5) {
    const LRESULT wanted = _wtoi(argv[3]);
    return WaitFor(_wtof(argv[4]), [&] {
      HWND target = control(2);
      return target != nullptr && SendMessageW(target, WM_GETTEXTLENGTH, 0, 0) == wanted;
    });
  }
  if (command == L"wait-text" && argc == 5) {
    const std::wstring wanted = argv[3];
    return WaitFor(_wtof(argv[4]), [&] {
      HWND target = control(2);
      return target != nullptr && TextOf(target) == wanted;
    });
  }
  if (command == L"dialog-wait-shown" && argc == 3) {
    return WaitFor(_wtof(argv[2]), [] {
      HWND dialog = Dialog();
      return dialog != nullptr && IsWindowVisible(dialog) && !GetUpdateRect(dialog, nullptr, FALSE);
    });
  }
  if (command == L"dialog-wait-closed" && argc == 3) {
    return WaitFor(_wtof(argv[2]), [] { return Dialog() == nullptr; });
  }
  if (command == L"texts") {
    std::wstring texts;
    for (int at = 2; at < argc; ++at) {
      HWND box = control(at);
      if (box == nullptr) return 1;
      texts += TextOf(box) + L"\n";
    }
    return Print(texts);
  }
  if (command.starts_with(L"dialog-") && argc >= 3) return RunOnDialog(command, argc, argv);
  if (argc < 3) return Usage();
  HWND target = control(2);
  if (target == nullptr) {
    std::fputs("dotacalc-window-probe: no such window or control\n", stderr);
    return 1;
  }
  if (command == L"text" && argc == 3) return Print(TextOf(target));
  if (command == L"checked" && argc == 3) {
    return Print(SendMessageW(target, BM_GETCHECK, 0, 0) == BST_CHECKED ? L"1\n" : L"0\n");
  }
  if (command == L"where" && argc == 3) {
    RECT area = {};
    GetWindowRect(target, &area);
    return Print(std::to_wstring((area.left + area.right) / 2) + L" " +
                 std::to_wstring((area.top + area.bottom) / 2) + L"\n");
  }
  if (command == L"rect" && argc == 3) {
    RECT area = {};
    GetWindowRect(target, &area);
    return Print(std::to_wstring(area.left) + L" " + std::to_wstring(area.top) + L" " +
                 std::to_wstring(area.right) + L" " + std::to_wstring(area.bottom) + L"\n");
  }
  if (command == L"set" && argc == 4) {
    SendMessageW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
    return 0;
  }
  if (command == L"set-file" && argc == 4) {
    const std::wstring text = FileText(argv[3]);
    SendMessageW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return 0;
  }
  return Usage();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  return Run(argc, argv);
}
