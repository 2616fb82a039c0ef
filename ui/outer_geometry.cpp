// SPDX-License-Identifier: MIT
// Outer geometry of a top-level window.
#include "outer_geometry.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace {

FrameBeforeMappingQuery gFrameBeforeMapping = nullptr;

// Sizes the inside once, as soon as the frame is known: right before the
// window is mapped, when the window manager tells the frame on request, so
// the window never shows at another size; else at the window's first
// exposure, before anything of it is painted, when the window manager has
// framed it by then; at the first activation otherwise. Then it goes away.
class FrameFitter final : public QObject {
 public:
  FrameFitter(QWidget& window, const QRect& outer)
      : QObject(&window), window_(window), outer_(outer) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
      FitFrameBeforeMapping();
      window_.windowHandle()->installEventFilter(this);
    } else if (event->type() == QEvent::Expose && HasFrame()) {
      Finish();
    } else if (watched == &window_ && event->type() == QEvent::WindowActivate) {
      Finish();
    }
    return false;
  }

 private:
  bool HasFrame() const {
    const QSize frame = window_.frameGeometry().size() - window_.size();
    return frame.width() > 0 || frame.height() > 0;
  }

  void Finish() {
    FitFrame();
    window_.removeEventFilter(this);
    if (window_.windowHandle() != nullptr) window_.windowHandle()->removeEventFilter(this);
    deleteLater();
  }

  bool SizedByWindowManager() const {
    // started maximised on request: the window manager decides
    return window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  }

  // The show event comes when the native window exists and before it is
  // mapped.
  void FitFrameBeforeMapping() const {
    if (SizedByWindowManager() || gFrameBeforeMapping == nullptr) return;
    if (const auto frame = gFrameBeforeMapping(*window_.windowHandle())) {
      window_.resize(outer_.size().shrunkBy(*frame));
    }
  }

  void FitFrame() const {
    if (SizedByWindowManager()) return;
    if (HasFrame()) {
      window_.resize(outer_.size() - (window_.frameGeometry().size() - window_.size()));
      window_.move(outer_.topLeft());
    }
  }

  QWidget& window_;
  QRect outer_;
};

}  // namespace

void UseFrameBeforeMappingQuery(FrameBeforeMappingQuery query) { gFrameBeforeMapping = query; }

void PlaceWindowOuterRect(QWidget& window, const QRect& outer) {
  window.move(outer.topLeft());
  window.resize(outer.size());
  window.installEventFilter(new FrameFitter(window, outer));
}
