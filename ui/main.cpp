// SPDX-License-Identifier: MIT
// dotacalc: the hero calculator's window, on a Linux desktop.
#include "window_program.h"
#include "x11/x11_start_up.h"

int main(int argc, char* argv[]) {
  X11StartUp desktop;
  return RunWindowProgram(argc, argv, desktop);
}
