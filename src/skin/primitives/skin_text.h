#pragma once

// Text as the skins draw it: layout rectangles with alignment and trimming, and the two
// decorated styles (halo and glow).

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "skin/core/skin_records.h"

namespace tarvelo {

enum class TextAlign { kNear, kCentre, kFar };
enum TextOption : int {
  kTextWrap = 0,
  kTextSingleLine = 0x1,  // no wrapping
  kTextEllipsis = 0x2,    // a line that does not fit ends in an ellipsis
};
// Lines that do not fit the layout rectangle completely are not drawn.
struct SkinTextFormat {
  TextAlign alignment = TextAlign::kNear;      // horizontal
  TextAlign lineAlignment = TextAlign::kNear;  // vertical
  int options = kTextWrap;
};
// Font style bits as the records keep them.
inline constexpr int kFontBold = 1;
inline constexpr int kFontItalic = 2;
inline constexpr int kFontUnderline = 4;
inline constexpr int kFontStrikeOut = 8;
// A font of `size` pixels (em size) with the style bits above.
QFont SkinFont(const QString& face, int size, int style);

// Draws text into a layout rectangle in one colour.
void DrawSkinText(QPainter& painter, const QString& text, const QRectF& layout, const QFont& font,
                  const QColor& colour, const SkinTextFormat& format = {});
// Text with a halo: four copies in haloColour at alpha 150 moved by `offset`, then the text.
void OutlinedText(QPainter& painter, const QString& text, const QRectF& layout, Colour textColour,
                  Colour haloColour, qreal offset = 1,
                  const QString& fontFace = QStringLiteral("宋体"), int fontStyle = 0,
                  int fontSize = 13, const SkinTextFormat& format = {});
// Text over a blurred copy of itself in glowColour; `divisor` sets how far the blur spreads.
void GlowText(QPainter& painter, const QString& text, const QRectF& layout, Colour textColour,
              Colour glowColour, int divisor = 4, const QString& fontFace = QStringLiteral("宋体"),
              int fontStyle = 0, int fontSize = 12, const SkinTextFormat& format = {});

}  // namespace tarvelo
