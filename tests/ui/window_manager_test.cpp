// SPDX-License-Identifier: MIT
// The window under a real window manager (run by
// scripts/window_manager_test.sh: Xvfb and Openbox): it is first exposed at
// its final size, so nothing of it visibly resizes once it is shown, and its
// frame spans the form's outer rectangle. Skipped on any platform but xcb.
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <vector>

#include "form_fixture.h"
#include "outer_geometry.h"
#include "x11/window_manager_frame.h"

namespace {

// The sizes of a shown window's inside from its first exposure on, when
// anything of it can first be seen: at every exposure and every resize.
class SizeRecorder final : public QObject {
 public:
  explicit SizeRecorder(QWidget& window) : window_(window) {
    window_.installEventFilter(this);
    window_.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool resized = watched == &window_ && event->type() == QEvent::Resize;
    const bool exposed = watched == window_.windowHandle() && event->type() == QEvent::Expose;
    if (exposed || (resized && !sizes.empty())) sizes.push_back(window_.size());
    return false;
  }

  std::vector<QSize> sizes;

 private:
  QWidget& window_;
};

// Where the window's frame stands and how large it is.
const QRect kOuterGeometry(209, 126, 857, 507);

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      QSKIP("needs an X server with a window manager");
    }
    PrepareTestApplication();
    // As the program's start on a Linux desktop does (x11/x11_start_up.h),
    // but waiting for the window manager's answer as long as only a fault
    // would take: a busy machine may keep Openbox from answering within the
    // program's 200 ms, and then the window is framed only once shown.
    UseFrameBeforeMappingQuery([](const QWindow& window) {
      return AskFrameBeforeMapping(window, std::chrono::seconds(20));
    });
  }

  void theWindowIsFirstExposedAtItsFinalSize() {
    TForm1 form;
    form.show();
    SizeRecorder recorder(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A window manager that resizes does so at once; give it time to.
    QTest::qWait(500);
    QVERIFY(!recorder.sizes.empty());  // exposed at least once
    for (const QSize& size : recorder.sizes) {
      QCOMPARE(size, recorder.sizes.front());
    }
    QCOMPARE(form.frameGeometry(), kOuterGeometry);
  }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
