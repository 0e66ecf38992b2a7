/*
 * Turns the records' integer colours into the QColor and gradient objects that painters take, and
 * back. ThemeColourAt reads the shared engine state at each call, so it follows a changed theme
 * colour.
 */
#include "skin/primitives/skin_colour.h"

#include "skin/core/skin_state.h"

#include "skin/core/skin_records.h"

namespace tarvelo {

QColor QColorOf(Colour colour, int alpha) {
  return QColor::fromRgba(ArgbFromColour(colour, alpha));
}

QColor ThemeColourAt(int alpha) {
  return QColorOf(SkinState().themeColour, alpha);
}

// Alpha is dropped: a half-transparent red comes back as plain red.
Colour ColourOf(const QColor& colour) {
  return RgbColour(colour.red(), colour.green(), colour.blue());
}

QLinearGradient LinearGradient(QPointF from, QPointF to, const QColor& first,
                               const QColor& second) {
  QLinearGradient gradient(from, to);
  gradient.setInterpolationMode(QGradient::ComponentInterpolation);
  gradient.setColorAt(0, first);
  gradient.setColorAt(1, second);
  return gradient;
}

}  // namespace tarvelo
