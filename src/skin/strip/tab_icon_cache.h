#pragma once

#include <QImage>

#include "skin/strip/nav_strip_record.h"

namespace tarvelo {

// The tab's icon decoded (grey when the tab is disabled) and shrunk to `side` x `side` pixels;
// a null image when it does not decode. A hover fade redraws the same tile every 20 ms, so the
// pictures are kept, keyed by their bytes (or file name), side and greyness.
QImage TabIcon(const NavTab& tab, int side);

}  // namespace tarvelo
