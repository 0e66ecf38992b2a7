#pragma once

// The skin image's treatment and the buffers the skins render into.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include "skin/core/skin_records.h"

namespace tarvelo {

// Decodes PNG or JPEG bytes into ARGB32 premultiplied; a null image when they do not decode.
QImage DecodeImage(QByteArrayView bytes);
// The same, for pictures painted again and again (the skin image on every full render, caption
// glyphs): each distinct picture is decoded once and kept while few are in use. UI thread only.
QImage DecodeKeptImage(const QByteArray& bytes);
// The mean colour of `samples` pixels picked uniformly at random (alpha dropped); 0 for an
// empty image.
Colour AverageImageColour(const QImage& image, int samples = 2000);

enum class FadeSide { kRight, kLeft };
// The image with its right (for TopLeft placement) or left (TopRight) edge and its bottom edge
// faded into `colour`, as PNG bytes; empty when the image is null.
QByteArray EdgeFade(const QImage& image, Colour colour, FadeSide side);

// A cleared 32-bit buffer; a null image for zero or negative sizes.
QImage NewBufferBitmap(int width, int height);

// The bytes a window body is painted from for an image laid by `placement`: for TopLeft and
// TopRight the image with its edges faded into `colour` (PNG), else the bytes unchanged.
QByteArray TreatSkinImage(const QByteArray& bytes, const QImage& image, Colour colour,
                          int placement);

}  // namespace tarvelo
