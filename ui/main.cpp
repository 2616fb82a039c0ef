// SPDX-License-Identifier: MIT
// dotacalc: the hero calculator's window.
#include "window_program.h"

int main(int argc, char* argv[]) { return RunWindowProgram(argc, argv); }
