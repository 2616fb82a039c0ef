// Font choices. Both families come with Debian's fonts-noto-cjk; where it is
// missing, Qt's font matching falls back to another font with the same hints.
#include "window_fonts.h"

namespace {

QFont PixelFont(const QString& family, int pixelSize, QFont::StyleHint hint) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setStyleHint(hint);
  return font;
}

}  // namespace

QFont WindowFont() {
  return PixelFont(QStringLiteral("Noto Sans CJK SC"), 11, QFont::SansSerif);
}

QFont PaneFont() {
  QFont font = PixelFont(QStringLiteral("Noto Sans Mono CJK SC"), 15, QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}
