#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

namespace tarvelo {

// Qt has no path-gradient brush; these give its look for the two shapes the skins fill with
// one (ellipses, and rounded rectangles, circles included). A path gradient colours each point by
// how far it lies from the centre point towards the path's edge along its ray: the centre colour up
// to the focus scale, then evenly into the surround colour at the edge. Colours mix component by
// component (not premultiplied).

// For an ellipse (or a part of it) in `box`, rays from `centre` (which lies inside the ellipse).
QBrush EllipsePathGradient(const QRectF& box, QPointF centre, const QColor& centreColour,
                           const QColor& surroundColour);

// For a rounded rectangle in `box` whose corner arcs have bounding boxes of `corner`, centred on
// the box's middle, with equal focus scales. Returns the picture of the whole box (pixel centres
// on whole coordinates, as the skin's geometry has them), transparent outside the shape; draw it
// at `box`'s top-left rounded down.
QImage RoundedRectPathGradient(const QRectF& box, qreal corner, qreal focusScale,
                               const QColor& centreColour, const QColor& surroundColour);

}  // namespace tarvelo
