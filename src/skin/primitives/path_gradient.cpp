#include "skin/primitives/path_gradient.h"

#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tarvelo {
namespace {

// Component-wise mix of two non-premultiplied colours, premultiplied for the picture.
QRgb Mix(QRgb from, QRgb to, qreal t) {
  const auto lerp = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
  return qPremultiply(qRgba(lerp(qRed(from), qRed(to)), lerp(qGreen(from), qGreen(to)),
                            lerp(qBlue(from), qBlue(to)), lerp(qAlpha(from), qAlpha(to))));
}

// The scale of the shape about its centre whose edge passes through (dx, dy); above 1 outside.
// On a straight edge the scale is the larger of the two ratios; on a corner it solves
// |(dx, dy) - s (hw - r, hh - r)| = s r, whose smaller root is where the growing arc arrives.
qreal EdgeScale(qreal dx, qreal dy, qreal hw, qreal hh, qreal r) {
  const qreal straight = std::max(dx / hw, dy / hh);
  const qreal a = hw - r;
  const qreal b = hh - r;
  if (dx <= straight * a || dy <= straight * b) return straight;
  const qreal qa = a * a + b * b - r * r;
  const qreal qb = -2 * (a * dx + b * dy);
  const qreal qc = dx * dx + dy * dy;
  if (qa <= 0) return std::sqrt(qc) / r;  // all corner: the shape is a circle
  const qreal discriminant = std::max<qreal>(qb * qb - 4 * qa * qc, 0);
  return (-qb - std::sqrt(discriminant)) / (2 * qa);
}

}  // namespace

QBrush EllipsePathGradient(const QRectF& box, QPointF centre, const QColor& centreColour,
                           const QColor& surroundColour) {
  // A radial gradient over the unit circle with its focal point at the centre point, stretched
  // onto the ellipse: every ray from the focal point runs from centre to surround colour.
  const QPointF middle = box.center();
  const qreal rx = box.width() / 2;
  const qreal ry = box.height() / 2;
  QRadialGradient gradient(QPointF(0, 0), 1,
                           QPointF((centre.x() - middle.x()) / rx, (centre.y() - middle.y()) / ry));
  gradient.setInterpolationMode(QGradient::ComponentInterpolation);
  gradient.setColorAt(0, centreColour);
  gradient.setColorAt(1, surroundColour);
  QBrush brush(gradient);
  brush.setTransform(QTransform(rx, 0, 0, ry, middle.x(), middle.y()));
  return brush;
}

QImage RoundedRectPathGradient(const QRectF& box, qreal corner, qreal focusScale,
                               const QColor& centreColour, const QColor& surroundColour) {
  const QPoint origin(static_cast<int>(std::floor(box.x())), static_cast<int>(std::floor(box.y())));
  const int width = static_cast<int>(std::ceil(box.right())) - origin.x() + 1;
  const int height = static_cast<int>(std::ceil(box.bottom())) - origin.y() + 1;
  QImage picture(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  const QPointF middle = box.center();
  const qreal hw = box.width() / 2;
  const qreal hh = box.height() / 2;
  const qreal r = std::min({corner / 2, hw, hh});
  const qreal band = 1 - focusScale;
  const QRgb centre = centreColour.rgba();
  const QRgb surround = surroundColour.rgba();
  const QRgb inside = qPremultiply(centre);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const qreal dx = std::abs(origin.x() + x - middle.x());
      const qreal dy = std::abs(origin.y() + y - middle.y());
      const qreal s = EdgeScale(dx, dy, hw, hh, r);
      if (s > 1) continue;
      line[x] =
          s <= focusScale || band <= 0 ? inside : Mix(centre, surround, (s - focusScale) / band);
    }
  }
  return picture;
}

}  // namespace tarvelo
