// SPDX-License-Identifier: MIT
// How the real window handles huge texts: a ten-million-character text
// pasted into an edit box, then a million-character line pasted into the
// pane. Times key presses, clicks and reports, each with the repaint it
// causes, and the CPU the process burns while the window sits idle (the
// caret blinking in the huge text). Prints the figures; fails only on a gross
// margin (a median over 2 s, or idle CPU over half the time), since shared
// machines make tight limits flaky. Run on a real display: under Xvfb with
// QT_QPA_PLATFORM=xcb (scripts/xvfb_test.sh).
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "form_fixture.h"
#include "long_text_line_edit.h"

namespace {

constexpr double kGrossMs = 2000;
constexpr int kRepeats = 5;
constexpr int kIdleMs = 3000;

bool failed = false;

double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The wall time of `job` and of the events it leaves queued (the repaint).
double HandlingMs(const std::function<void()>& job) {
  QElapsedTimer timer;
  timer.start();
  job();
  QCoreApplication::processEvents();
  return timer.nsecsElapsed() / 1e6;
}

void Once(const char* what, const std::function<void()>& job) {
  std::printf("  %-44s %9.1f ms (once)\n", what, HandlingMs(job));
}

void Repeated(const char* what, const std::function<void()>& job) {
  std::vector<double> times;
  for (int i = 0; i < kRepeats; ++i) times.push_back(HandlingMs(job));
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const bool gross = median > kGrossMs;
  failed = failed || gross;
  std::printf("  %-44s %9.1f ms median, %.1f ms max of %d%s\n", what, median, times.back(),
              kRepeats, gross ? "  FAILED: over 2 s" : "");
}

void Idle(const char* where) {
  const double before = CpuMs();
  QTest::qWait(kIdleMs);
  const double used = CpuMs() - before;
  const bool gross = used > kIdleMs / 2.0;
  failed = failed || gross;
  std::printf("  idle %d s, focus in %-28s %9.1f ms CPU%s\n", kIdleMs / 1000, where, used,
              gross ? "  FAILED: over half the time" : "");
}

// The process's resident memory, from /proc.
void PrintResidentMemory() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  std::printf("  %-44s %9.0f MB\n", "resident memory", resident * 4096.0 / 1e6);
}

void PasteInto(QWidget* target) { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); }

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  PrepareTestApplication();
  StartedForm started;
  auto* box = started.control<LongTextLineEdit>("Edit1");
  QPlainTextEdit* pane = started.pane();

  std::printf("The window on the %s platform\n", qPrintable(QGuiApplication::platformName()));
  Once("first report, usual boxes (loads the fonts)", [&] { started.click("Button1"); });
  started.click("Button2");

  std::printf("A 10,000,000-character text in Edit1\n");
  QGuiApplication::clipboard()->setText(QString(10'000'000, u'7'));
  Once("paste it (Ctrl+A, Ctrl+V)", [&] {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    PasteInto(box);
  });
  Repeated("type a digit", [&] { QTest::keyClick(box, Qt::Key_1); });
  Repeated("Home, then End", [&] {
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End);
  });
  Repeated("Tab away, Shift+Tab back (selects it all)", [&] {
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  });
  Repeated("click into the box", [&] { QTest::mouseClick(box, Qt::LeftButton); });
  Idle("Edit1");
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection()) {
    clipboard->setText(QString(10'000'000, u'7'), QClipboard::Selection);
    const qsizetype before = box->wholeText().size();
    Once("paste as much again with the middle button",
         [&] { QTest::mouseClick(box, Qt::MiddleButton); });
    const bool pasted = box->wholeText().size() == before + 10'000'000;
    failed = failed || !pasted;
    if (!pasted) std::printf("  FAILED: the middle button did not paste the selection\n");
  }
  Repeated("report (开始计算: the two error lines)", [&] { started.click("Button1"); });
  PrintResidentMemory();

  std::printf("A 1,000,000-character line in Memo1\n");
  box->setWholeText(QStringLiteral("15"));
  started.click("Button2");
  QGuiApplication::clipboard()->setText(QString(1'000'000, u'7'));
  Once("paste it into the pane", [&] {
    QTest::mouseClick(pane->viewport(), Qt::LeftButton);
    PasteInto(pane);
  });
  Repeated("report (开始计算: fifteen lines)", [&] { started.click("Button1"); });
  Repeated("click into the pane", [&] {
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  });
  Idle("Memo1");
  Repeated("report after the clicks", [&] { started.click("Button1"); });
  PrintResidentMemory();
  std::printf(failed ? "huge_text_timing: FAILED\n" : "huge_text_timing: all within the margins\n");
  return failed ? 1 : 0;
}
