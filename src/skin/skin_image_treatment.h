#pragma once

#include <QByteArray>
#include <QImage>

#include "skin/skin_engine.h"

namespace tarvelo {

// The bytes a window body is painted from for an image laid by `placement`: for TopLeft and
// TopRight the image with its edges faded into `colour` (PNG), else the bytes unchanged.
QByteArray TreatSkinImage(const QByteArray& bytes, const QImage& image, Colour colour,
                          int placement);

}  // namespace tarvelo
