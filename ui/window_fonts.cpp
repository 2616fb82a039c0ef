// SPDX-License-Identifier: MIT
// Font choices. The first families come with Debian's fonts-wqy-microhei and
// fonts-arphic-uming, the second ones with fonts-noto-cjk; where both are
// missing, Qt's font matching falls back to another font with the same hints.
#include "window_fonts.h"

#include <QStringList>

namespace {

QFont PixelFont(const QStringList& families, int pixelSize, QFont::StyleHint hint) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setStyleHint(hint);
  return font;
}

}  // namespace

QFont WindowFont() {
  return PixelFont({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}, 11,
                   QFont::SansSerif);
}

QFont PaneFont() {
  QFont font =
      PixelFont({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans Mono CJK SC")}, 16,
                QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}
