// SPDX-License-Identifier: MIT
// Labels on the baseline of the edit box they name. The form gives a label
// the top of its box but only the height of one line of text, so its text
// would stand higher than the box's, which the box centres in its own
// height.
#pragma once

class QWidget;

// Gives each QLabel under `root` that shares its top with a QLineEdit of the
// same parent that box's height, and centres its text vertically as the box
// does, keeping its left, top, width and horizontal alignment. Example:
// Label2 (16, 24, 57 × 13) beside Edit1 (72, 24, 65 × 21) becomes 57 × 21,
// and "初始力量" then stands on the baseline of Edit1's "15".
void AlignLabelsWithTheirBoxes(QWidget& root);
