#pragma once

#include <QImage>
#include <QtGlobal>

namespace tarvelo {

// The executable that includes this runs on a screen scaled twice, as QT_SCALE_FACTOR=2 gives
// it; the variable must be set before the application exists.
inline const bool kScaledTwice = qputenv("QT_SCALE_FACTOR", "2");

// A picture drawn at one pixel per unit and enlarged shows every unit as a square of 2 x 2 equal
// pixels; drawn at the screen's pixels, the edges of lines and letters fall inside squares.
inline int SquaresWithDetail(const QImage& picture) {
  int count = 0;
  for (int y = 0; y + 1 < picture.height(); y += 2) {
    for (int x = 0; x + 1 < picture.width(); x += 2) {
      const QRgb corner = picture.pixel(x, y);
      if (picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
          picture.pixel(x + 1, y + 1) != corner) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace tarvelo
