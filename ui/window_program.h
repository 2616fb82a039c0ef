// SPDX-License-Identifier: MIT
// The window program from its command line to the end of its event loop:
// what dotacalc's main() runs, kept in the window library so that the
// start-up benchmark can run exactly the same path.
#pragma once

class DesktopStartUp;

// Runs dotacalc with `argc`/`argv` on `desktop` and gives its exit status:
// 0 after --help or --version and after the window closes, 1 when the
// arithmetic is not exact or there is no display, 2 for a usage error, 3
// when an answer could not be written. In order: the command line (answered
// without a display), the floating-point environment, the desktop's display
// check, Qt's application object as the desktop starts it, its style and
// the decimal separator of the user's locale, then the window once the
// desktop is ready for it.
// Example: RunWindowProgram(2, {"dotacalc", "--version", nullptr}, desktop)
// prints the version and gives 0.
int RunWindowProgram(int argc, char* argv[], DesktopStartUp& desktop);
