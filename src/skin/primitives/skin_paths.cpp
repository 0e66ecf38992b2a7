/*
 * Builds the outline figures from arcs and straight lines, with ArcTo converting the angles.
 * QPainterPath::arcTo first draws a line from the current position to the start of the arc, so
 * RoundedRectPath gets its straight edges without any lineTo.
 */
#include "skin/primitives/skin_paths.h"

#include <algorithm>

// The shapes are given as GDI+ figures: angles clockwise from three o'clock. Qt counts them
// counter-clockwise, so every start angle and sweep is negated here.

namespace tarvelo {
namespace {

void ArcTo(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal start, qreal sweep) {
  path.arcTo(QRectF(x, y, w, h), -start, -sweep);
}

}  // namespace

QPainterPath RoundedRect(qreal x, qreal y, qreal w, qreal h, qreal corner) {
  QPainterPath path;
  RoundedRectPath(path, x, y, w, h, corner);
  return path;
}

void RoundedRectPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner) {
  const qreal c = std::clamp<qreal>(corner, 1, 100);
  // Starts at twelve o'clock of the top right corner, where the first arc begins. Without this
  // move a line would run in from whatever the path held before.
  path.arcMoveTo(QRectF(x + w - c, y, c, c), -270);
  ArcTo(path, x + w - c, y, c, c, 270, 90);
  // The box is one larger but starts one earlier, so it still ends at x + w and y + h.
  ArcTo(path, x + w - c - 1, y + h - c - 1, c + 1, c + 1, 0, 90);
  ArcTo(path, x, y + h - c, c, c, 90, 90);
  ArcTo(path, x, y, c, c, 180, 90);
  path.closeSubpath();
}

void TopRoundedPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner) {
  const qreal c = corner;
  path.moveTo(x, y + h);
  path.lineTo(x, y + c);
  // The arc's radius is half of c: with c = 10 it starts at y + 5 and ends at x + 5, and lines
  // fill the rest.
  ArcTo(path, x, y, c, c, 180, 90);
  path.lineTo(x + c, y);
  path.lineTo(x + w - c, y);
  ArcTo(path, x + w - c, y, c, c, 270, 90);
  path.lineTo(x + w, y + c);
  path.lineTo(x + w, y + h);
}

void CloseButtonPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner) {
  const qreal c = corner;
  path.moveTo(x, y + h);
  path.lineTo(x, y);
  path.lineTo(x + w - c, y);
  ArcTo(path, x + w - c, y, c, c, 270, 90);
  path.lineTo(x + w, y + c);
  path.lineTo(x + w, y + h);
}

}  // namespace tarvelo
