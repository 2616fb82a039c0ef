// SPDX-License-Identifier: MIT
// Caption-sized labels.
#include "caption_sized_labels.h"

#include <QLabel>
#include <QWidget>

void FitCaptionSizedLabels(QWidget& root) {
  // findChildren searches all descendants, so labels inside nested containers are fitted too.
  for (QLabel* label : root.findChildren<QLabel*>()) {
    if (label->property("autoSize").toBool()) {
      // Only the width follows sizeHint; position and height stay unchanged.
      label->resize(label->sizeHint().width(), label->height());
    }
  }
}
