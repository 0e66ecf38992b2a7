/*
 * Makes the grey picture shown for a disabled tab. The encoded overload decodes the bytes and
 * passes the result on; the image overload composes the icon over white and sets each pixel's grey
 * level and alpha by comparing the composed colour with the icon's own.
 */
#include "skin/strip/disabled_icon.h"

#include <QPainter>

#include "skin/images/picture_bytes.h"

namespace tarvelo {
namespace {

QRgb Grey(int level, int alpha) {
  return qRgba(level, level, level, alpha);
}

}  // namespace

QImage DisabledIcon(QByteArrayView encoded) {
  return DisabledIcon(DecodePicture(encoded));
}

QImage DisabledIcon(const QImage& icon) {
  if (icon.isNull()) return {};
  // o: the icon's own colours (alpha set aside); c: the icon composed over opaque white.
  const QImage own = icon.convertToFormat(QImage::Format_ARGB32);
  QImage composed(own.size(), QImage::Format_RGB32);
  composed.fill(Qt::white);
  {
    QPainter painter(&composed);
    painter.drawImage(0, 0, own);
  }
  QImage grey(own.size(), QImage::Format_ARGB32);
  for (int y = 0; y < own.height(); ++y) {
    const auto* o = reinterpret_cast<const QRgb*>(own.constScanLine(y));
    const auto* c = reinterpret_cast<const QRgb*>(composed.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < own.width(); ++x) {
      const QRgb cc = c[x] & 0xFFFFFF;
      const bool differs = cc != (o[x] & 0xFFFFFF);
      const int g = (qRed(cc) + qGreen(cc) + qBlue(cc)) / 3;
      const bool isGrey = qRed(cc) == qGreen(cc) && qGreen(cc) == qBlue(cc) && qRed(cc) > 0;
      // Half-transparent black composes to about 127, which differs from its own 0, so it becomes
      // level 128 with alpha 128.
      if (isGrey && differs) {
        out[x] = Grey(255 - g, 255 - g);
      } else if (differs) {
        out[x] = Grey(g, 255 - g);
      } else if (cc == 0xFFFFFF) {
        // White on white does not differ whatever its alpha, so it ends up here.
        out[x] = Grey(0, 0);
      } else {
        out[x] = Grey(g, 255);
      }
    }
  }
  return grey;
}

}  // namespace tarvelo
