#pragma once

// The shared path shapes and the pixel convention every anti-aliased drawing keeps.

#include <QPainter>
#include <QPainterPath>

namespace tarvelo {

// Skin geometry puts pixel centres on whole coordinates; Qt puts them on half coordinates.
// Anti-aliased drawing (paths, pens, gradients with smoothing on) happens inside this half-pixel
// shift so that a 1-pixel line on a whole coordinate covers one pixel. Aliased fills need no
// shift: both conventions fill the same pixels for whole-pixel edges.
class PixelCentreShift {
 public:
  explicit PixelCentreShift(QPainter& painter) : painter_(painter) {
    painter_.save();
    painter_.translate(0.5, 0.5);
  }
  ~PixelCentreShift() { painter_.restore(); }
  PixelCentreShift(const PixelCentreShift&) = delete;
  PixelCentreShift& operator=(const PixelCentreShift&) = delete;

 private:
  QPainter& painter_;
};

// Each adds one figure to `path`. The corner value is the size of an arc's bounding box.
// RoundedRectPath clamps the corner to 1..100 and closes the figure; the others stay open.
void RoundedRectPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner);
// The same rounded rectangle as a path of its own.
QPainterPath RoundedRect(qreal x, qreal y, qreal w, qreal h, qreal corner);
void TopRoundedPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner);
void CloseButtonPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner);

}  // namespace tarvelo
