// SPDX-License-Identifier: MIT
// dotacalc.exe: the hero calculator's window on Windows. Sets up the
// floating-point environment, builds the one window and runs its message
// loop until the window is closed. It reads no command line.
#include <windows.h>

#include "core/fp_environment.h"
#include "form1.h"
#include "wide_text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  // The manifest declares the program DPI-aware; this covers a system that
  // ignores it.
  SetProcessDPIAware();
  dotacalc::InitFloatingPointEnvironment();
  if (!dotacalc::ExtendedArithmeticIsExact()) {
    MessageBoxW(nullptr, dotacalc::win32::WideFromUtf8(dotacalc::kInexactArithmeticMessage).c_str(),
                L"dotacalc", MB_OK | MB_ICONERROR);
    return 1;
  }
  dotacalc::win32::TForm1 form(instance);
  form.Show(showCommand);
  return form.RunMessageLoop();
}
