// SPDX-License-Identifier: MIT
// Labels aligned with their edit boxes.
#include "label_baselines.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// The edit box beside `label`: same parent, same top.
const QLineEdit* BoxBeside(const QLabel& label) {
  for (const QLineEdit* box :
       label.parentWidget()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (box->y() == label.y()) return box;
  }
  return nullptr;
}

}  // namespace

void AlignLabelsWithTheirBoxes(QWidget& root) {
  for (QLabel* label : root.findChildren<QLabel*>()) {
    const QLineEdit* box = label->parentWidget() ? BoxBeside(*label) : nullptr;
    if (box == nullptr) continue;
    label->resize(label->width(), box->height());
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
  }
}
