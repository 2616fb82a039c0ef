// SPDX-License-Identifier: MIT
// The program around the window: refusing politely when there is no display,
// the decimal separator following the user's locale, and the message box
// that stops a failure from leaving a command.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "application_setup.h"
#include "core/decimal_separator.h"
#include "failure_box.h"
#include "system_decimal_separator.h"
#include "window_command_line.h"
#include "window_fonts.h"
#include "x11/display_check.h"

namespace {

// Closes the next message box to open, remembering what it said.
struct MessageBoxReader {
  // The message box's window title, read before it is accepted.
  QString title;
  QString text;
  // Stays NoIcon until a box has been read.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  // The loop overwrites this for each button, so it holds the last button's font family.
  QString buttonFont;

  // A zero timer runs only when an event loop turns, such as the message box's own loop, so this
  // can be armed before the call that opens the box. The lambda captures `this`, so the reader
  // must outlive that box.
  void closeNextBox() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        // Until a QMessageBox is the active modal widget, the lambda schedules itself again.
        closeNextBox();  // not open yet: look again on the next turn
        return;
      }
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      for (QAbstractButton* button : box->buttons()) {
        buttons << button->text();
        buttonFont = button->font().family();
      }
      // Accepting the box ends its loop, so the blocking call that opened it can return.
      box->accept();
    });
  }
};

// The texts of a menu's entries without their shortcuts, separators left out.
QStringList TextsOf(const QMenu& menu) {
  // section(u'\t', 0, 0) keeps what comes before the first tab. For example, "撤消(&U)\tCtrl+Z"
  // becomes "撤消(&U)", and the mnemonic stays.
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
  }
  return texts;
}

// Clears the variables that name a display and puts them back afterwards.
class EnvironmentGuard {
 public:
  // Each name gets a slot in saved_, in the same order as kNames: its value if it is set,
  // otherwise nullopt. The name is then unset.
  EnvironmentGuard() {
    for (const char* name : kNames) {
      saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                       : std::nullopt);
      qunsetenv(name);
    }
  }
  // Restores each variable by index. A variable that was set but empty comes back empty rather
  // than unset.
  ~EnvironmentGuard() {
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i]) {
        qputenv(kNames[i], *saved_[i]);
      } else {
        qunsetenv(kNames[i]);
      }
    }
  }

 private:
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  std::vector<std::optional<QByteArray>> saved_;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // Prepares the running application as the window program does, so later tests see its separator
  // and font.
  void initTestCase() { PrepareApplication(*qApp); }

  // The real program with a command line and an environment; what it says
  // and its exit status.
  void theProgramAnswersItsCommandLineWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");  // NAME=value, added to none of the display's
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutStart");
    QTest::addColumn<QString>("stderrHas");  // one line holding this, or nothing said
    QTest::newRow("--help") << QStringList{"--help"} << QStringList() << 0
                            << "Usage: dotacalc [--help | --version]\n"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << QStringList() << 0 << "Usage: dotacalc"
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << QStringList() << 0
                               << "dotacalc " DOTACALC_VERSION "\n"
                               << "";
    QTest::newRow("Qt's -reverse")
        << QStringList{"-reverse"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2 << ""
        << "unexpected argument '-reverse'";
    // Qt's own options are refused as unknown arguments with status 2.
    QTest::newRow("Qt's -platform")
        << QStringList{"-platform", "offscreen"} << QStringList() << 2 << ""
        << "unexpected argument '-platform'";
    QTest::newRow("--help and more") << QStringList{"--help", "x"} << QStringList() << 2 << ""
                                     << "unexpected argument 'x'";
    // The argument holds an escape byte, and the expected message spells it as \e.
    QTest::newRow("escape sequence") << QStringList{"\x1b[2J"} << QStringList() << 2 << ""
                                     << "'\\e[2J'";
    // Status 1 and a single "no display" line when no display can be found.
    QTest::newRow("no display at all") << QStringList() << QStringList() << 1 << ""
                                       << "no display";
    QTest::newRow("xcb, no DISPLAY")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << ""
        << "no display";
    QTest::newRow("no X server there")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:87"} << 1 << ""
        << "no display";
  }

  void theProgramAnswersItsCommandLineWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, stdoutStart);
    QFETCH(QString, stderrHas);
    // The display variables are removed first, so the row's settings alone decide whether a
    // display exists.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      variables.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : environment) {
      // section(u'=', 1) keeps everything after the first '=', including any further '=' signs.
      variables.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(DOTACALC_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    // A crash would fail here before the exit code is compared.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // An empty expected start means standard output must be empty.
    QVERIFY2(stdoutStart.isEmpty() ? out.isEmpty() : out.startsWith(stdoutStart), qPrintable(out));
    if (stderrHas.isEmpty()) {
      QVERIFY2(err.isEmpty(), qPrintable(err));
    } else {
      // When something is expected on standard error, it must be exactly one line that ends in a
      // newline.
      QVERIFY2(err.contains(stderrHas) && err.count(u'\n') == 1 && err.endsWith(u'\n'),
               qPrintable(err));
    }
  }

  void theHelpFitsATerminal() {
    // A help text that ends in a newline splits into a final empty line, which passes.
    for (const QString& line : QString::fromStdString(WindowHelpText()).split(u'\n')) {
      QVERIFY2(line.size() <= 80, qPrintable(line));
    }
  }

  // In these rows an empty DISPLAY counts as none, and xcb needs DISPLAY even when WAYLAND_DISPLAY
  // is set. A platform list like "wayland;xcb" is found when any entry has its variable.
  void aDisplayIsFoundFromTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << false;
    QTest::newRow("DISPLAY") << QStringList{"DISPLAY=:0"} << true;
    QTest::newRow("WAYLAND_DISPLAY") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << true;
    QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
    QTest::newRow("vnc with options") << QStringList{"QT_QPA_PLATFORM=vnc:size=800x600"} << true;
    QTest::newRow("xcb, no DISPLAY")
        << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=w"} << false;
    QTest::newRow("xcb, DISPLAY") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:0"} << true;
    QTest::newRow("wayland, no WAYLAND_DISPLAY")
        << QStringList{"QT_QPA_PLATFORM=wayland-egl", "DISPLAY=:0"} << false;
    QTest::newRow("wayland, then xcb")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:0"} << true;
  }

  void aDisplayIsFoundFromTheEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(bool, found);
    // The guard clears all three display variables before the row sets its own and restores them
    // when the test returns, so HasDisplay sees only the row.
    const EnvironmentGuard guard;
    for (const QString& setting : environment) {
      qputenv(setting.section(u'=', 0, 0).toLatin1().constData(),
              setting.section(u'=', 1).toLatin1());
    }
    QCOMPARE(HasDisplay(), found);
  }

  // The real program, started as a user starts it, opens its window and
  // keeps running until it is closed, with every handler connected.
  void theProgramStartsAndKeepsRunning() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DOTACALC_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted(30000));
    // waitForFinished returning false means the program was still running after 1.5 s.
    QVERIFY(!program.waitForFinished(1500));
    program.kill();
    // Waits for the killed process, so its standard error can be read in full.
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    // Qt prefixes warnings about failed connections with "QObject::", so any such text fails the
    // test.
    QVERIFY2(!said.contains(QStringLiteral("QObject::")), qPrintable(said));
  }

  void theSeparatorComesFromTheLocaleAndFollowsItsChange() {
    const std::string fromLocale =
        dotacalc::ChooseDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    QCOMPARE(DecimalSeparator(), fromLocale);
    // Overrides the separator, so the event below must actually change it back.
    UseDecimalSeparator("#");
    QCOMPARE(DecimalSeparator(), std::string("#"));
    QEvent change(QEvent::LocaleChange);
    // Sending LocaleChange to the application must bring back the separator derived from the
    // locale.
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(DecimalSeparator(), fromLocale);
  }

  void aFailureLeavingACommandIsShownInACriticalBox() {
    MessageBoxReader reader;
    // Armed before the call, because RunShowingFailures blocks while its box is open.
    reader.closeNextBox();
    // The exception's message becomes the box text, and a null parent is accepted.
    RunShowingFailures(nullptr, [] { throw std::runtime_error("the pane is full"); });
    QCOMPARE(reader.text, QStringLiteral("the pane is full"));
    QCOMPARE(reader.icon, QMessageBox::Critical);
    QCOMPARE(reader.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(reader.buttons, QStringList{QStringLiteral("确定")});
    QCOMPARE(reader.buttonFont, WindowFont().family());
  }

  // The standard context menus of the edit boxes, the pane and the scroll
  // bar speak Chinese, in the window's font.
  void contextMenusAreChineseInTheWindowsFont() {
    QLineEdit box;
    QPlainTextEdit pane;
    // The bar is shown and exposed because its menu is opened through a real context-menu event.
    QScrollBar bar(Qt::Horizontal);
    bar.resize(200, 17);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
    std::unique_ptr<QMenu> paneMenu(pane.createStandardContextMenu());
    QStringList barTexts;
    QString barFont;
    // The bar's menu runs its own loop inside sendEvent. This timer fires inside that loop, reads
    // the open popup and closes it, so sendEvent returns.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu != nullptr);
      for (QAction* action : menu->actions()) barTexts << action->text();
      barFont = menu->font().family();
      menu->close();
    });
    // The point (100, 8) lies inside the 200 by 17 bar.
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(100, 8),
                           bar.mapToGlobal(QPoint(100, 8)));
    QCoreApplication::sendEvent(&bar, &open);
    const QStringList boxTexts = TextsOf(*boxMenu);
    QVERIFY2(boxTexts.contains(QStringLiteral("撤消(&U)")), qPrintable(boxTexts.join(u' ')));
    QVERIFY2(TextsOf(*paneMenu).contains(QStringLiteral("全选")),
             qPrintable(TextsOf(*paneMenu).join(u' ')));
    QVERIFY2(barTexts.contains(QStringLiteral("滚动至此")), qPrintable(barTexts.join(u' ')));
    // All three menus must use the window's font family.
    for (const QString& family : {boxMenu->font().family(), paneMenu->font().family(), barFont}) {
      QCOMPARE(family, WindowFont().family());
    }
  }

  void aCommandThatDoesNotFailShowsNoBox() {
    int runs = 0;
    // The command must run exactly once, and no modal box may be left open afterwards.
    RunShowingFailures(nullptr, [&] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
