// dotacalc-pane-bench: the cost of one report appended to the window's
// output pane Memo1, when the pane already holds 0, 10,000 and 1,000,000
// lines. Runs the real window on Qt's offscreen platform; each iteration is
// one press of "开始计算" (Button1Click with the default texts), timed alone
// and together with the repaint that follows; the report is then removed
// again, untimed, so the pane holds the same lines at every iteration. The
// cost must not grow with the pane: the summary prints the figures and
// compares the pane of a million lines with the one of ten thousand.
#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "application_setup.h"
#include "core/fp_environment.h"
#include "form1.h"
#include "time_collector.h"

namespace {

constexpr int kPaneSizes[] = {0, 10'000, 1'000'000};
// A pane of 10,000 lines already scrolls at every line appended, as any
// full pane does; an empty one does not yet, so it is the cheap case. The
// goal compares full panes: a hundred times the lines may cost at most this
// many times as much.
constexpr int kFullPane = 10'000;
constexpr int kFullestPane = 1'000'000;
constexpr double kFlatnessGoal = 1.5;

// The fifteen lines of the default report, repeated: what a pane holds
// after many presses of the button.
QString FilledPaneText(int lines) {
  static const char* const kReport[] = {
      "-------------------------------", "1等级时英雄", "力量:15+0", "敏捷:17+0", "智力:22+0",
      "攻击力:44～56+0", "Hp:435", "Mp:286", "护甲:1.38+0", "护甲减少伤害:7.6%",
      "攻击速度:1.28", "移动速度:295", "生命回复速度:0.7", "魔法回复速度:0.89", "魔法抗性:25.0%",
  };
  QString text;
  for (int i = 0; i < lines; ++i) {
    text += QString::fromUtf8(kReport[i % 15]);
    text += u'\n';
  }
  return text;
}

// The window the benchmarks press the button of; main() owns it, so it goes
// before the application object does.
TForm1* gWindow = nullptr;

TForm1& Window() { return *gWindow; }

QPlainTextEdit& Memo1() {
  return *Window().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
}

// Whether the repaint that follows a press is timed with it.
enum class Repaint { Untimed, Timed };

void AppendOneReport(benchmark::State& state, int held, Repaint repaint) {
  QPlainTextEdit& pane = Memo1();
  pane.setPlainText(FilledPaneText(held));
  pane.moveCursor(QTextCursor::End);
  QCoreApplication::processEvents();
  const int mark = pane.document()->characterCount() - 1;  // the end, before the report
  for (auto _ : state) {
    QMetaObject::invokeMethod(&Window(), "Button1Click", Qt::DirectConnection);
    if (repaint == Repaint::Timed) QCoreApplication::processEvents();
    state.PauseTiming();
    QCoreApplication::processEvents();
    QTextCursor cursor(pane.document());
    cursor.setPosition(mark);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (pane.document()->blockCount() != held + 1) state.SkipWithError("the pane did not return to its lines");
}

constexpr const char* kHandlerOnly = "Button1Click";
constexpr const char* kWithRepaint = "Button1Click+repaint";

std::string BenchmarkName(const char* kind, int held) {
  return std::string(kind) + "/" + std::to_string(held);
}

void PrintFigures(const dotacalc::bench::TimeCollector& times, const char* kind) {
  std::printf("  %s\n", kind);
  for (int held : kPaneSizes) {
    const auto ns = times.NanosecondsPerIteration(BenchmarkName(kind, held));
    if (ns) std::printf("    pane holding %9d lines   %9.1f us\n", held, *ns / 1000);
  }
  const auto full = times.NanosecondsPerIteration(BenchmarkName(kind, kFullPane));
  const auto fuller = times.NanosecondsPerIteration(BenchmarkName(kind, kFullestPane));
  if (!full || !fuller) return;
  const double growth = *fuller / *full;
  std::printf("    %d lines / %d lines: %.2f   %s\n", kFullestPane, kFullPane, growth,
              growth <= kFlatnessGoal ? "met" : "MISSED");
}

void PrintSummary(const dotacalc::bench::TimeCollector& times) {
  std::printf("\nOne report appended to Memo1, CPU time per report (goal: a pane of %d lines "
              "costs at most %.1fx one of %d)\n", kFullestPane, kFlatnessGoal, kFullPane);
  PrintFigures(times, kHandlerOnly);
  PrintFigures(times, kWithRepaint);
}

}  // namespace

int main(int argc, char** argv) {
  dotacalc::InitFloatingPointEnvironment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PrepareApplication(application);
  TForm1 window;
  window.show();
  QCoreApplication::processEvents();
  gWindow = &window;
  for (int held : kPaneSizes) {
    benchmark::RegisterBenchmark(BenchmarkName(kHandlerOnly, held).c_str(), AppendOneReport, held,
                                 Repaint::Untimed)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchmarkName(kWithRepaint, held).c_str(), AppendOneReport, held,
                                 Repaint::Timed)
        ->Unit(benchmark::kMicrosecond);
  }
  dotacalc::bench::TimeCollector times;
  benchmark::RunSpecifiedBenchmarks(&times);
  PrintSummary(times);
  benchmark::Shutdown();
  return 0;
}
