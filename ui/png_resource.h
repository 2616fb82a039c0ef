// SPDX-License-Identifier: MIT
// The program's PNG pictures (its icon, the group box frame), read by Qt's
// own PNG reader without waking the image-format plugins.
#pragma once

#include <QPixmap>
#include <QString>

// The PNG picture at `path` (a resource or a file), the same pixels as
// QPixmap(path) gives, read once a process and then kept in QPixmapCache; a
// null pixmap when it cannot be read. QPixmap(path) does not know the
// format beforehand and asks every image-format plugin installed whether it
// reads the file, loading each (GIF, ICO, JPEG with its library on Debian,
// about 2 ms at start-up); told "png" and not to guess, the reader goes
// straight to Qt's own. Needs the QGuiApplication.
// Example: PngResource(":/icons/dotacalc.png").size() is 48 × 48.
QPixmap PngResource(const QString& path);
