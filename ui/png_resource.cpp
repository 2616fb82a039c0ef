// SPDX-License-Identifier: MIT
// Reading the program's PNG pictures with Qt's own reader.
#include "png_resource.h"

#include <QImageReader>
#include <QPixmapCache>

QPixmap PngResource(const QString& path) {
  QPixmap pixmap;
  if (QPixmapCache::find(path, &pixmap)) return pixmap;
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  pixmap = QPixmap::fromImage(reader.read());
  if (!pixmap.isNull()) QPixmapCache::insert(path, pixmap);
  return pixmap;
}
