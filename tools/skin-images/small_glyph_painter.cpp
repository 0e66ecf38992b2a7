#include <QPainter>
#include <QPainterPath>

#include "painters.h"
#include "soft_shadow.h"

namespace tarvelo::skin_images {
namespace {

// Look of the small glyphs. The check mark is green and is tinted with the theme colour when
// drawn; the tint reads each pixel's colour without its alpha, so the mark's soft edge is made
// of lighter greens and the transparent ground is white (the tint leaves white alone).
const QColor kCheckGreen(30, 140, 45);
constexpr qreal kCheckStroke = 2.4;
const QColor kArrowColour(0, 0, 0);

QImage CheckMark(int width, int height) {
  QImage coverage = TransparentCanvas(width, height);
  {
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, kCheckStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(width * 0.16, height * 0.52);
    tick.lineTo(width * 0.40, height * 0.78);
    tick.lineTo(width * 0.85, height * 0.18);
    p.drawPath(tick);
  }
  QImage mark(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(mark.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int a = qAlpha(in[x]);
      const auto mix = [a](int ink) { return 255 - (255 - ink) * a / 255; };
      out[x] = qRgba(mix(kCheckGreen.red()), mix(kCheckGreen.green()), mix(kCheckGreen.blue()), a);
    }
  }
  return mark;
}

// A solid triangle laid out pixel by pixel: row r of a down arrow is 2r pixels narrower than the
// first, so the point is exactly one pixel in the middle.
QImage ScrollArrow(EmbeddedImage arrow, int width, int height) {
  QImage image = TransparentCanvas(width, height);
  const bool vertical =
      arrow == EmbeddedImage::kScrollArrowUp || arrow == EmbeddedImage::kScrollArrowDown;
  const int rows = vertical ? height : width;
  const int across = vertical ? width : height;
  const bool pointsAtStart =
      arrow == EmbeddedImage::kScrollArrowUp || arrow == EmbeddedImage::kScrollArrowLeft;
  for (int r = 0; r < rows; ++r) {
    // Distance of row r from the arrow's point.
    const int fromPoint = pointsAtStart ? r : rows - 1 - r;
    for (int a = across / 2 - fromPoint; a <= across / 2 + fromPoint; ++a) {
      if (a < 0 || a >= across) continue;
      if (vertical)
        image.setPixel(a, r, kArrowColour.rgba());
      else
        image.setPixel(r, a, kArrowColour.rgba());
    }
  }
  return image;
}

QImage StripArrow(int width, int height) {
  QImage image = TransparentCanvas(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kArrowColour);
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(width, 0), QPointF(width / 2.0, height)}));
  return image;
}

}  // namespace

QImage PaintSmallGlyph(EmbeddedImage glyph, int width, int height) {
  switch (glyph) {
    case EmbeddedImage::kCheckMark:
      return CheckMark(width, height);
    case EmbeddedImage::kScrollArrowUp:
    case EmbeddedImage::kScrollArrowDown:
    case EmbeddedImage::kScrollArrowLeft:
    case EmbeddedImage::kScrollArrowRight:
      return ScrollArrow(glyph, width, height);
    case EmbeddedImage::kSmallDownArrow:
      return StripArrow(width, height);
    default:
      Q_UNREACHABLE();
  }
}

}  // namespace tarvelo::skin_images
