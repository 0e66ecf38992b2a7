#pragma once

// Colour conversions between the records' 0x00BBGGRR colours, ARGB and QColor, and the
// gradient every skin fills with.

#include <QColor>
#include <QLinearGradient>
#include <QPointF>

#include "skin/core/skin_records.h"

namespace tarvelo {

// 0x00BBGGRR plus alpha -> 0xAARRGGBB.
constexpr quint32 ArgbFromColour(Colour colour, int alpha = 255) {
  return static_cast<quint32>(alpha & 0xFF) << 24 | (colour & 0xFF) << 16 | (colour & 0xFF00) |
         (colour >> 16 & 0xFF);
}
struct ColourWithAlpha {
  Colour colour = 0;
  int alpha = 0;
  bool operator==(const ColourWithAlpha&) const = default;
};
constexpr ColourWithAlpha ColourFromArgb(quint32 argb) {
  return {(argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16,
          static_cast<int>(argb >> 24)};
}
// The QColor a painter needs for a Colour at an alpha.
QColor QColorOf(Colour colour, int alpha = 255);
Colour ColourOf(const QColor& colour);
// The engine's ThemeColour at an alpha.
QColor ThemeColourAt(int alpha = 255);

// A two-colour linear gradient that interpolates each colour component on its own (not
// premultiplied), so that "white alpha 0 -> colour" passes through light tints.
QLinearGradient LinearGradient(QPointF from, QPointF to, const QColor& first, const QColor& second);

}  // namespace tarvelo
