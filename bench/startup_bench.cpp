// SPDX-License-Identifier: MIT
// dotacalc-startup-bench: how long the window program takes from exec to
// its first painted window. Each run starts a new process that goes down
// dotacalc's own start-up path (RunWindowProgram) and reports, through a
// pipe, the moment the window's first paint has been drawn and flushed; the
// parent times it from just before the exec and also reads the child's CPU
// time. One untimed warm-up run, then ten timed ones by default (--runs=N);
// it prints each run and the medians against the goal. Uses the display of
// the environment (Xvfb under xvfb-run), else Qt's offscreen platform; on an
// X display it keeps a connection of its own open for all the runs, so that
// the server does not reset itself between them. A run that shows nothing
// within its time-out is killed and counted as failed, so the benchmark can
// never hang.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "form1.h"
#include "window_program.h"
#include "x11/x11_start_up.h"

#if DOTACALC_HAS_XCB
#include <xcb/xcb.h>
#endif

extern char** environ;

namespace {

constexpr double kGoalMilliseconds = 150;
constexpr int kDefaultRuns = 10;
// A run that has not painted by then is a failure, not a figure.
constexpr int kPaintTimeoutMilliseconds = 20'000;
constexpr int kExitTimeoutMilliseconds = 5'000;
// The child learns from this variable where to report its first paint.
constexpr const char* kPaintPipeVariable = "DOTACALC_STARTUP_BENCH_FD";

// ---- The child: dotacalc's start-up, reporting its first paint. ----

// The scroll area of the client covers the whole form, so the form itself
// gets no paint event: the first widget painted inside it stands for it.
bool IsInMainWindow(QObject* object) {
  const auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr && qobject_cast<TForm1*>(widget->window()) != nullptr;
}

// Watches every event of the application for the first paint of the main
// window; once that paint is through (drawn and flushed, the next turn of
// the event loop), writes one byte to the pipe and ends the process at once:
// what comes after the first paint is not measured.
class FirstPaintReporter final : public QObject {
 public:
  explicit FirstPaintReporter(int fd) : fd_(fd) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && IsInMainWindow(watched)) {
      seen_ = true;
      QTimer::singleShot(0, [fd = fd_] {
        const char painted = 'p';
        const bool written = write(fd, &painted, 1) == 1;
        _exit(written ? 0 : 1);
      });
    }
    return false;
  }

 private:
  int fd_;
  bool seen_ = false;
};

int gPaintPipe = -1;

// Called by the QApplication constructor, before the window exists.
void WatchForFirstPaint() {
  QCoreApplication::instance()->installEventFilter(new FirstPaintReporter(gPaintPipe));
}

int RunChild(const char* fdText, char* program) {
  gPaintPipe = std::atoi(fdText);
  qAddPreRoutine(WatchForFirstPaint);
  char* argv[] = {program, nullptr};
  X11StartUp desktop;
  return RunWindowProgram(1, argv, desktop);
}

// ---- The parent: starting children and timing them. ----

struct RunTimes {
  double wallMilliseconds;
  double cpuMilliseconds;  // the child's user and system time
};

double Milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

// Waits up to `milliseconds` for the child to end and gives its resource
// use; kills it (by its own pid) when it does not end in time.
std::optional<rusage> Reap(pid_t child, int milliseconds) {
  rusage usage{};
  int status = 0;
  for (int waited = 0; waited < milliseconds; ++waited) {
    if (wait4(child, &status, WNOHANG, &usage) == child) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return usage;
      return std::nullopt;
    }
    usleep(1000);
  }
  kill(child, SIGKILL);
  wait4(child, &status, 0, &usage);
  return std::nullopt;
}

// One start of the program, exec to first paint; none when it failed or
// did not paint in time.
std::optional<RunTimes> TimeOneStart(const char* self) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const int writeEnd = fcntl(fds[1], F_DUPFD, 3);  // a copy without close-on-exec
  close(fds[1]);
  setenv(kPaintPipeVariable, std::to_string(writeEnd).c_str(), 1);
  char* argv[] = {const_cast<char*>(self), nullptr};
  // Qt's notes on the child's standard error would break up the table.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&child, self, &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  close(writeEnd);
  if (spawned != 0) {
    close(fds[0]);
    return std::nullopt;
  }
  pollfd painted{fds[0], POLLIN, 0};
  char byte = 0;
  const bool reported =
      poll(&painted, 1, kPaintTimeoutMilliseconds) == 1 && read(fds[0], &byte, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  close(fds[0]);
  const std::optional<rusage> usage = Reap(child, reported ? kExitTimeoutMilliseconds : 0);
  if (!reported || !usage) return std::nullopt;
  return RunTimes{std::chrono::duration<double, std::milli>(end - start).count(),
                  Milliseconds(usage->ru_utime) + Milliseconds(usage->ru_stime)};
}

// An X server whose last client leaves resets itself: Xvfb then compiles
// its keymap again (running xkbcomp), reloads its GL driver and its fonts,
// about 70 ms of the server's CPU, and a client that connects meanwhile
// waits for it. Each run's exit would start such a reset just as the next
// run starts; on a desktop the server never resets while other clients are
// connected. While one lives, the benchmark is such a client itself, so every
// run meets a server as ready as a desktop's. Does nothing unless `onX11`
// and DISPLAY names a server that can be reached.
class DisplayHold {
 public:
  explicit DisplayHold([[maybe_unused]] bool onX11) {
#if DOTACALC_HAS_XCB
    const char* display = std::getenv("DISPLAY");
    if (!onX11 || display == nullptr || *display == '\0') return;
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
      xcb_disconnect(connection_);
      connection_ = nullptr;
    }
#endif
  }
  ~DisplayHold() {
#if DOTACALC_HAS_XCB
    if (connection_ != nullptr) xcb_disconnect(connection_);
#endif
  }
  DisplayHold(const DisplayHold&) = delete;
  DisplayHold& operator=(const DisplayHold&) = delete;

  bool Holds() const { return connection_ != nullptr; }

 private:
#if DOTACALC_HAS_XCB
  xcb_connection_t* connection_ = nullptr;
#else
  void* connection_ = nullptr;
#endif
};

bool OnX11(const char* platform) {
  return platform == nullptr || std::strncmp(platform, "xcb", 3) == 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int RunsFromArguments(int argc, char** argv) {
  int runs = kDefaultRuns;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--runs=", 7) == 0 && std::atoi(argv[i] + 7) > 0) {
      runs = std::atoi(argv[i] + 7);
    } else {
      std::fprintf(stderr,
                   "usage: %s [--runs=N]\n  times dotacalc's start-up, exec to the first "
                   "painted window, N times (default %d)\n",
                   argv[0], kDefaultRuns);
      return 0;
    }
  }
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* fd = std::getenv(kPaintPipeVariable)) return RunChild(fd, argv[0]);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = RunsFromArguments(argc, argv);
  if (runs == 0) return 2;
  const char* display = std::getenv("DISPLAY");
  if ((display == nullptr || *display == '\0') && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const DisplayHold hold(OnX11(platform));
  std::printf("dotacalc start-up, exec to the first painted window, on %s%s\n",
              platform != nullptr ? platform : display,
              hold.Holds() ? " (held open between the runs)" : "");
  if (!TimeOneStart("/proc/self/exe")) {
    std::fprintf(stderr, "the warm-up run did not paint within %d ms\n", kPaintTimeoutMilliseconds);
    return 1;
  }
  std::vector<double> wall;
  std::vector<double> cpu;
  for (int run = 1; run <= runs; ++run) {
    const std::optional<RunTimes> times = TimeOneStart("/proc/self/exe");
    if (!times) {
      std::fprintf(stderr, "run %d failed or did not paint within %d ms\n", run,
                   kPaintTimeoutMilliseconds);
      return 1;
    }
    wall.push_back(times->wallMilliseconds);
    cpu.push_back(times->cpuMilliseconds);
    std::printf("  run %2d   %7.1f ms   (CPU %6.1f ms)\n", run, times->wallMilliseconds,
                times->cpuMilliseconds);
  }
  const double median = Median(wall);
  std::printf("  median of %d   %7.1f ms   (CPU %6.1f ms)   goal under %.0f ms: %s\n", runs, median,
              Median(cpu), kGoalMilliseconds, median < kGoalMilliseconds ? "met" : "MISSED");
  return 0;
}
