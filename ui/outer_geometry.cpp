// SPDX-License-Identifier: MIT
// Outer geometry of a top-level window.
#include "outer_geometry.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace {

// Corrects the inside size once, as soon as the frame is known: at the
// window's first exposure, before anything of it is painted, when the
// window manager has framed it by then; at the first activation otherwise.
// Then it goes away.
class FrameFitter final : public QObject {
 public:
  FrameFitter(QWidget& window, const QRect& outer) : QObject(&window), window_(window), outer_(outer) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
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

  void FitFrame() const {
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
      return;  // started maximised on request: the window manager decides
    }
    if (HasFrame()) {
      window_.resize(outer_.size() - (window_.frameGeometry().size() - window_.size()));
      window_.move(outer_.topLeft());
    }
  }

  QWidget& window_;
  QRect outer_;
};

}  // namespace

void PlaceWindowOuterRect(QWidget& window, const QRect& outer) {
  window.move(outer.topLeft());
  window.resize(outer.size());
  window.installEventFilter(new FrameFitter(window, outer));
}
