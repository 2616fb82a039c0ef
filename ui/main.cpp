// dotacalc: the hero calculator's window. Start-up runs in a fixed order:
// the floating-point environment first, then Qt's application object, its
// style and the decimal separator of the user's locale, and last the window.
#include <QApplication>

#include <cstdio>

#include "application_setup.h"
#include "core/fp_environment.h"
#include "display_check.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  dotacalc::InitFloatingPointEnvironment();
  if (!HasDisplay(argc, argv)) {
    std::fputs("dotacalc: no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
               "QT_QPA_PLATFORM are all unset)\n",
               stderr);
    return 1;
  }
  QApplication application(argc, argv);
  PrepareApplication(application);

  TForm1 form;
  form.show();
  return application.exec();
}
