// Draws the program's 48 × 48 icon, a hero's portrait, into the PNG file named
// on the command line. The committed icons/dotacalc.png was made with it:
//   cmake --build build --target dotacalc_draw_icon
//   build/bin/dotacalc_draw_icon ui/icons/dotacalc.png
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Every size and coordinate below is in pixels on a square of this side.
constexpr int kSide = 48;

// The rounded rectangle is inset by half a pixel, so its one-pixel outline lies inside the image.
// The gradient runs from top to bottom over the full side.
void DrawBackground(QPainter& painter) {
  QLinearGradient sky(0, 0, 0, kSide);
  sky.setColorAt(0, QColor(0x2f, 0x4f, 0x8f));
  sky.setColorAt(1, QColor(0x12, 0x1c, 0x3a));
  painter.setPen(QPen(QColor(0x0b, 0x10, 0x22), 1));
  painter.setBrush(sky);
  painter.drawRoundedRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1), 7, 7);
}

// The cloak rises from the bottom edge to a peak at y 32 and returns, and closing the path seals
// it along the bottom.
void DrawShoulders(QPainter& painter) {
  QPainterPath cloak;
  cloak.moveTo(6, 47.5);
  cloak.cubicTo(7, 36, 14, 32, 24, 32);
  cloak.cubicTo(34, 32, 41, 36, 42, 47.5);
  cloak.closeSubpath();
  QLinearGradient cloth(0, 32, 0, 48);
  cloth.setColorAt(0, QColor(0x3f, 0x8f, 0x4a));
  cloth.setColorAt(1, QColor(0x1d, 0x4d, 0x26));
  painter.setPen(Qt::NoPen);
  painter.setBrush(cloth);
  painter.drawPath(cloak);
}

// The ellipse is centred on (24, 22). The gradient's centre sits up and to the left of it, so the
// shading is not even.
void DrawFace(QPainter& painter) {
  QRadialGradient skin(QPointF(22, 20), 12);
  skin.setColorAt(0, QColor(0xf6, 0xd5, 0xb3));
  skin.setColorAt(1, QColor(0xd9, 0xa6, 0x7e));
  painter.setBrush(skin);
  painter.setPen(QPen(QColor(0x7a, 0x4a, 0x2c), 0.8));
  painter.drawEllipse(QRectF(15, 11, 18, 22));
}

// The outer curves arch over the head and the inner curves return along the forehead, closing into
// a band. It is drawn after the face, so it covers the face's top.
void DrawHair(QPainter& painter) {
  QPainterPath hair;
  hair.moveTo(13.5, 26);
  hair.cubicTo(11, 12, 17, 5.5, 24, 5.5);
  hair.cubicTo(32, 5.5, 38, 12, 34.5, 26);
  hair.cubicTo(33, 18, 30, 14.5, 24, 15);
  hair.cubicTo(19, 14.5, 15, 18, 13.5, 26);
  hair.closeSubpath();
  painter.setBrush(QColor(0xc2, 0x4a, 0x1c));
  painter.setPen(QPen(QColor(0x6b, 0x22, 0x0a), 0.8));
  painter.drawPath(hair);
}

// Qt measures arc angles in sixteenths of a degree, so this arc runs from 200° through 140° to
// 340°, the lower part of its ellipse. The gem is then drawn over the arc's middle.
void DrawCirclet(QPainter& painter) {
  painter.setPen(QPen(QColor(0xf2, 0xc2, 0x3a), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(15.5, 12, 17, 8), 200 * 16, 140 * 16);
  painter.setBrush(QColor(0x5c, 0xd6, 0xe8));
  painter.setPen(QPen(QColor(0xf2, 0xc2, 0x3a), 0.8));
  painter.drawEllipse(QPointF(24, 16.6), 1.6, 1.6);
}

// The eyes sit at x 20.3 and 27.7, symmetric about the centre line x = 24. The mouth reuses the
// circlet's arc angles on a smaller rectangle.
void DrawEyesAndMouth(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x24, 0x1a, 0x14));
  painter.drawEllipse(QPointF(20.3, 22.5), 1.2, 1.4);
  painter.drawEllipse(QPointF(27.7, 22.5), 1.2, 1.4);
  painter.setPen(QPen(QColor(0x8e, 0x3b, 0x2e), 1.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(21, 25.5, 6, 3.5), 200 * 16, 140 * 16);
}

// Each later layer covers the earlier ones. The transparent fill keeps the corners outside the
// rounded background transparent in the saved PNG.
QImage DrawPortrait() {
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawBackground(painter);
  DrawShoulders(painter);
  DrawFace(painter);
  DrawHair(painter);
  DrawCirclet(painter);
  DrawEyesAndMouth(painter);
  return image;
}

}  // namespace

// The program exits with 2 for a wrong argument count, 1 when the file cannot be written, and 0 on
// success.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: dotacalc_draw_icon OUTPUT.png\n", stderr);
    return 2;
  }
  // The path is converted from the local 8-bit encoding, so names outside ASCII from the command
  // line reach Qt intact.
  if (!DrawPortrait().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "dotacalc_draw_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
