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

#include <optional>
#include <stdexcept>
#include <vector>

#include "application_setup.h"
#include "display_check.h"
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

// Clears the variables that name a display and puts them back afterwards.
class EnvironmentGuard {
 public:
  EnvironmentGuard() {
    for (const char* name : kNames) {
      saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                       : std::nullopt);
      qunsetenv(name);
    }
  }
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

  void aDisplayIsFoundFromTheEnvironmentOrQtsOptions_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing") << "" << "" << QStringList() << false;
    QTest::newRow("empty DISPLAY") << "DISPLAY" << "" << QStringList() << false;
    QTest::newRow("DISPLAY") << "DISPLAY" << ":0" << QStringList() << true;
    QTest::newRow("WAYLAND_DISPLAY") << "WAYLAND_DISPLAY" << "wayland-0" << QStringList() << true;
    QTest::newRow("QT_QPA_PLATFORM") << "QT_QPA_PLATFORM" << "vnc" << QStringList() << true;
    QTest::newRow("-platform") << "" << "" << QStringList{"-platform", "vnc"} << true;
    QTest::newRow("-display") << "" << "" << QStringList{"-display", ":1"} << true;
    QTest::newRow("other options") << "" << "" << QStringList{"-style", "fusion"} << false;
  }

  void aDisplayIsFoundFromTheEnvironmentOrQtsOptions() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QStringList, arguments);
    QFETCH(bool, found);
    const EnvironmentGuard guard;
    if (!variable.isEmpty()) {
      qputenv(variable.toLatin1().constData(), value.toLatin1());
    }
    QList<QByteArray> bytes{"dotacalc"};
    for (const QString& argument : arguments) {
      bytes << argument.toLatin1();
    }
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes) {
      argv.push_back(argument.constData());
    }
    QCOMPARE(HasDisplay(int(argv.size()), argv.data()), found);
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
