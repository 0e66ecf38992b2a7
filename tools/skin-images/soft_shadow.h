#pragma once

#include <QColor>
#include <QImage>

namespace tarvelo::skin_images {

// The coverage of `shape` blurred by `radius` pixels and painted in `colour` (whose alpha scales
// the shadow), the same size as `shape`. Draw it under the shape, offset as the light demands.
QImage SoftShadow(const QImage& shape, const QColor& colour, int radius);

// A transparent ARGB32 premultiplied canvas to paint one picture on.
QImage TransparentCanvas(int width, int height);

}  // namespace tarvelo::skin_images
