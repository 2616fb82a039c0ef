// The program around the window: refusing politely when there is no display,
// the decimal separator following the user's locale, and the message box
// that stops a failure from leaving a command.
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "application_setup.h"
#include "core/decimal_separator.h"
#include "failure_box.h"

namespace {

// Closes the next message box to open, remembering what it said.
struct MessageBoxReader {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;

  void closeNextBox() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        closeNextBox();  // not open yet: look again on the next turn
        return;
      }
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->accept();
    });
  }
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(*qApp); }

  void withNoDisplayTheProgramSaysSoInOneLineAndFails() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DOTACALC_EXECUTABLE), QStringList());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(said.count(u'\n'), 1);
    QVERIFY(said.contains(QStringLiteral("no display")));
    QVERIFY(program.readAllStandardOutput().isEmpty());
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
    QVERIFY(!program.waitForFinished(1500));
    program.kill();
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!said.contains(QStringLiteral("QObject::")), qPrintable(said));
  }

  void theSeparatorComesFromTheLocaleAndFollowsItsChange() {
    const std::string fromLocale =
        dotacalc::ChooseDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    QCOMPARE(dotacalc::DecimalSeparator(), fromLocale);
    dotacalc::SetDecimalSeparator("#");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(dotacalc::DecimalSeparator(), fromLocale);
  }

  void aFailureLeavingACommandIsShownInACriticalBox() {
    MessageBoxReader reader;
    reader.closeNextBox();
    RunShowingFailures(nullptr, [] { throw std::runtime_error("the pane is full"); });
    QCOMPARE(reader.text, QStringLiteral("the pane is full"));
    QCOMPARE(reader.icon, QMessageBox::Critical);
    QCOMPARE(reader.title, QGuiApplication::applicationDisplayName());
  }

  void aCommandThatDoesNotFailShowsNoBox() {
    int runs = 0;
    RunShowingFailures(nullptr, [&] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
