// dotacalc: the hero calculator's window. Start-up runs in a fixed order:
// the floating-point environment first, then Qt, the style (Fusion), the decimal
// separator of the user's locale, and last the window.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>

#include "core/fp_environment.h"
#include "display_check.h"
#include "form1.h"
#include "system_decimal_separator.h"
#include "window_style.h"

namespace {

void DescribeApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Tolvaris"));
  QCoreApplication::setApplicationVersion(QStringLiteral(DOTACALC_VERSION));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/dotacalc.png")));
}

}  // namespace

int main(int argc, char* argv[]) {
  dotacalc::InitFloatingPointEnvironment();
  if (!HasDisplay(argc, argv)) {
    std::fputs("dotacalc: no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
               "QT_QPA_PLATFORM are all unset)\n",
               stderr);
    return 1;
  }
  QApplication application(argc, argv);
  UseWindowStyle();
  UseSystemDecimalSeparator();
  LocaleChangeFollower localeFollower;
  application.installEventFilter(&localeFollower);
  DescribeApplication();

  TForm1 form;
  form.show();
  return application.exec();
}
