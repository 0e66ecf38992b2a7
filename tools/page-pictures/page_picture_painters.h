#pragma once

#include <QImage>

#include "pages/page_pictures.h"

namespace tarvelo::page_pictures {

// Draws one of the information pages' pictures at its catalogue size.
QImage PaintPagePicture(const PagePictureInfo& info);

}  // namespace tarvelo::page_pictures
