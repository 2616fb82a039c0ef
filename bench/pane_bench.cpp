// SPDX-License-Identifier: MIT
// dotacalc-pane-bench: the cost of one report appended to the window's
// output pane Memo1, when the pane already holds 0, 100, 10,000 and 1,000,000
// lines, and the memory the pane takes per line. The flatness verdict
// compares the fullest pane with one of 100 lines, the smallest here that
// scrolls at a report as the fullest does. Runs the real window on Qt's
// offscreen platform; each iteration is one press of "开始计算"
// (Button1Click with the default texts) into a pane filled as reports fill
// it, timed alone and together with the repaint that follows; the report is
// then removed again, untimed, so the pane holds the same lines at every
// iteration. Five repetitions in random
// order by default; the summary prints the median figures, the flatness
// ratio of every repetition and the memory per line, each against its goal.
#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "application_setup.h"
#include "core/fp_environment.h"
#include "form1.h"
#include "time_collector.h"

namespace {

constexpr int kPaneSizes[] = {0, 100, 10'000, 1'000'000};
constexpr int kEmptyPane = 0;
// The smallest pane here that already scrolls when a report comes: the
// empty one shows a report whole and neither scrolls nor shows its scroll
// bar, which a fuller pane does at every report. Flatness compares like
// with like, this pane with the fullest; the ratio to the empty pane is
// printed too, the first scroll's cost included.
constexpr int kScrollingPane = 100;
constexpr int kFullestPane = 1'000'000;
// The goals: a report into a pane of a million lines costs at most this
// many times one into a pane that scrolls as well, and at most this much
// CPU time.
constexpr double kFlatnessGoal = 1.5;
constexpr double kFullestPaneGoalNanoseconds = 500'000;
// Memory per line the pane may take beyond the text itself (two bytes a
// character), measured after this many lines of reports pressed into it.
constexpr int kMemoryPaneSizes[] = {100'000, 1'000'000};
constexpr double kBytesPerLineGoal = 200;
constexpr int kReportLines = 15;

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// The fifteen lines of the default report, repeated: what a pane holds
// after many presses of the button, and held as the presses leave it, one
// text block a report, its lines split by line separators.
QString FilledPaneText(int lines) {
  static const char* const kReport[kReportLines] = {
      "-------------------------------",
      "1等级时英雄",
      "力量:15+0",
      "敏捷:17+0",
      "智力:22+0",
      "攻击力:44～56+0",
      "Hp:435",
      "Mp:286",
      "护甲:1.38+0",
      "护甲减少伤害:7.6%",
      "攻击速度:1.28",
      "移动速度:295",
      "生命回复速度:0.7",
      "魔法回复速度:0.89",
      "魔法抗性:25.0%",
  };
  QString text;
  for (int i = 0; i < lines; ++i) {
    text += QString::fromUtf8(kReport[i % kReportLines]);
    const bool reportEnds = i % kReportLines == kReportLines - 1 || i == lines - 1;
    text += reportEnds ? QChar(u'\n') : QChar(QChar::LineSeparator);
  }
  return text;
}

// The text blocks of a pane filled with FilledPaneText(lines): one a report,
// the last one possibly short, and the empty block after the last break.
int FilledPaneBlocks(int lines) { return (lines + kReportLines - 1) / kReportLines + 1; }

// The window the benchmarks press the button of; main() owns it, so it goes
// before the application object does.
TForm1* gWindow = nullptr;

TForm1& Window() { return *gWindow; }

QPlainTextEdit& Memo1() { return *Window().findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }

void PressStart() { QMetaObject::invokeMethod(&Window(), "Button1Click", Qt::DirectConnection); }

// Whether the repaint that follows a press is timed with it.
enum class Repaint { Untimed, Timed };

void AppendOneReport(benchmark::State& state, int held, Repaint repaint) {
  QPlainTextEdit& pane = Memo1();
  pane.setPlainText(FilledPaneText(held));
  pane.moveCursor(QTextCursor::End);
  QCoreApplication::processEvents();
  const int mark = pane.document()->characterCount() - 1;  // the end, before the report
  for (auto _ : state) {
    PressStart();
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
  if (pane.document()->blockCount() != FilledPaneBlocks(held)) {
    state.SkipWithError("the pane did not return to its lines");
  }
}

constexpr const char* kHandlerOnly = "Button1Click";
constexpr const char* kWithRepaint = "Button1Click+repaint";

std::string BenchmarkName(const char* kind, int held) {
  return std::string(kind) + "/" + std::to_string(held);
}

// The heap the C library has handed out, small blocks and mapped ones.
double HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return double(heap.uordblks) + double(heap.hblkhd);
}

// Bytes per line the pane takes beyond its text after `lines` lines of
// reports pressed into it, with a repaint after every tenth report as a
// user watching it would see.
double PaneBytesPerLine(int lines) {
  QPlainTextEdit& pane = Memo1();
  pane.clear();
  QCoreApplication::processEvents();
  malloc_trim(0);
  const double before = HeapBytesInUse();
  const int reports = lines / kReportLines;
  for (int report = 0; report < reports; ++report) {
    PressStart();
    if (report % 10 == 9) QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  const double text = 2.0 * pane.document()->characterCount();
  const double perLine = (HeapBytesInUse() - before - text) / (reports * kReportLines);
  pane.clear();
  QCoreApplication::processEvents();
  return perLine;
}

void PrintTimes(const dotacalc::bench::TimeCollector& times, const char* kind) {
  std::printf("  %s, median of the repetitions\n", kind);
  for (int held : kPaneSizes) {
    const auto ns = times.NanosecondsPerIteration(BenchmarkName(kind, held));
    if (ns) std::printf("    pane holding %9d lines   %9.1f us\n", held, *ns / 1000);
  }
}

// The ratio of every repetition (its run at the fullest pane over its run
// at a pane of `base` lines, in the order they ran) and their median; the
// median decides the verdict, so one noisy run cannot, when `judged`.
void PrintFlatness(const dotacalc::bench::TimeCollector& times, const char* kind, int base,
                   bool judged) {
  const auto smaller = times.NanosecondsOfEachRun(BenchmarkName(kind, base));
  const auto fullest = times.NanosecondsOfEachRun(BenchmarkName(kind, kFullestPane));
  const size_t runs = std::min(smaller.size(), fullest.size());
  if (runs == 0) return;
  std::vector<double> ratios;
  std::printf("    %d lines / %d lines, each repetition:", kFullestPane, base);
  for (size_t i = 0; i < runs; ++i) {
    ratios.push_back(fullest[i] / smaller[i]);
    std::printf(" %.2f", ratios.back());
  }
  std::sort(ratios.begin(), ratios.end());
  const double median =
      runs % 2 == 1 ? ratios[runs / 2] : (ratios[runs / 2 - 1] + ratios[runs / 2]) / 2;
  std::printf(
      "\n      median ratio %.2f   %s\n", median,
      judged ? Verdict(median <= kFlatnessGoal) : "(the first scroll included; not judged)");
}

// Flatness against the pane that scrolls as well (the verdict), then
// against the empty pane.
void PrintFlatness(const dotacalc::bench::TimeCollector& times, const char* kind) {
  PrintFlatness(times, kind, kScrollingPane, true);
  PrintFlatness(times, kind, kEmptyPane, false);
}

void PrintSummary(const dotacalc::bench::TimeCollector& times,
                  const std::vector<std::pair<int, double>>& bytesPerLine) {
  std::printf(
      "\nOne report appended to Memo1, CPU time per report (goals: at most %.1f ms with "
      "%d lines, and at most %.1fx the time with %d lines, where the pane scrolls too)\n",
      kFullestPaneGoalNanoseconds / 1e6, kFullestPane, kFlatnessGoal, kScrollingPane);
  PrintTimes(times, kHandlerOnly);
  const auto fullest = times.NanosecondsPerIteration(BenchmarkName(kHandlerOnly, kFullestPane));
  if (fullest) {
    std::printf("    %d lines: %.1f us   %s\n", kFullestPane, *fullest / 1000,
                Verdict(*fullest <= kFullestPaneGoalNanoseconds));
  }
  PrintFlatness(times, kHandlerOnly);
  PrintTimes(times, kWithRepaint);
  PrintFlatness(times, kWithRepaint);
  std::printf("\nMemory per line of Memo1 beyond its text (goal: at most %.0f bytes)\n",
              kBytesPerLineGoal);
  for (const auto& [lines, bytes] : bytesPerLine) {
    std::printf("  after %9d lines of reports   %6.0f bytes   %s\n", lines, bytes,
                Verdict(bytes <= kBytesPerLineGoal));
  }
}

}  // namespace

int main(int argc, char** argv) {
  dotacalc::InitFloatingPointEnvironment();
  std::vector<char*> args = dotacalc::bench::WithDefaultRepetitions(argc, argv);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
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
  std::vector<std::pair<int, double>> bytesPerLine;
  for (int lines : kMemoryPaneSizes) bytesPerLine.emplace_back(lines, PaneBytesPerLine(lines));
  PrintSummary(times, bytesPerLine);
  benchmark::Shutdown();
  return 0;
}
