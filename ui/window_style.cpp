// SPDX-License-Identifier: MIT
// The program's widget style.
#include "window_style.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include "png_resource.h"

namespace {

// Fusion's own picture of a group box frame, shipped inside Qt Widgets.
const QString kFusionFramePixmap =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// How far a group box caption stands in from the box's left edge.
constexpr int kCaptionIndent = 8;

// Where the style puts the caption of `box`, so the frame can leave it out.
QRect CaptionRect(const QStyle& style, const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

}  // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
  QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control == CC_GroupBox && subControl == SC_GroupBoxLabel && box != nullptr &&
      !(box->subControls & SC_GroupBoxCheckBox) && (box->textAlignment & Qt::AlignLeft)) {
    rect.translate(kCaptionIndent, 0);
  }
  return rect;
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (element == PE_Frame && qobject_cast<const QPlainTextEdit*>(widget) != nullptr) {
    QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
    return;
  }
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  if (element != PE_FrameGroupBox || box == nullptr || box->title().isEmpty() ||
      box->isCheckable()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QRect frame = option->rect.adjusted(0, option->fontMetrics.height() / 2, 0, 0);
  painter->save();
  painter->setClipRegion(QRegion(option->rect) - CaptionRect(*this, *box).adjusted(-2, 0, 2, 0));
  const QPixmap picture = PngResource(kFusionFramePixmap);
  if (picture.isNull()) {
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
  } else {
    qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), picture);
  }
  painter->restore();
}

// A scroll area repaints only its viewport when the focus comes or goes;
// the frame that shows it must be repainted too.
void WindowStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (qobject_cast<QPlainTextEdit*>(widget) != nullptr) widget->installEventFilter(this);
}

bool WindowStyle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    static_cast<QWidget*>(watched)->update();
  }
  return QProxyStyle::eventFilter(watched, event);
}

void UseWindowStyle() {
  QApplication::setStyle(new WindowStyle);  // the application takes ownership
}
