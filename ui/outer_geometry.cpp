// Outer geometry of a top-level window.
#include "outer_geometry.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QWidget>

namespace {

// Corrects the inside size once, at the first activation, then goes away.
class FrameFitter final : public QObject {
 public:
  FrameFitter(QWidget& window, const QRect& outer) : QObject(&window), outer_(outer) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      FitFrame(static_cast<QWidget&>(*watched));
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  void FitFrame(QWidget& window) const {
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
      return;  // started maximised on request: the window manager decides
    }
    const QSize frame = window.frameGeometry().size() - window.size();
    if (frame.width() > 0 || frame.height() > 0) {
      window.resize(outer_.size() - frame);
      window.move(outer_.topLeft());
    }
  }

  QRect outer_;
};

}  // namespace

void PlaceWindowOuterRect(QWidget& window, const QRect& outer) {
  window.move(outer.topLeft());
  window.resize(outer.size());
  window.installEventFilter(new FrameFitter(window, outer));
}
