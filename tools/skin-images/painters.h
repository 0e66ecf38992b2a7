#pragma once

#include <QImage>

#include "skin/images/image_catalogue.h"

namespace tarvelo::skin_images {

// Each painter draws one family of the embedded pictures at its catalogue size.
QImage PaintSkinBackground(int width, int height);
QImage PaintCaptionGlyph(EmbeddedImage glyph, int width, int height);
QImage PaintSmallGlyph(EmbeddedImage glyph, int width, int height);
QImage PaintTabIcon(EmbeddedImage icon, int size);

}  // namespace tarvelo::skin_images
