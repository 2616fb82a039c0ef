// SPDX-License-Identifier: MIT
// Labels that take the width of their caption. The form marks them with the
// dynamic property autoSize; every other label keeps the size the form gives.
#pragma once

class QWidget;

// Widens or narrows each QLabel under `root` whose autoSize property is true
// to the width its caption needs in its font, keeping its left, top and
// height, so the mark stays on its row. Example: a "～" label placed 12 wide
// becomes as wide as the tilde is in the window font.
void FitCaptionSizedLabels(QWidget& root);
