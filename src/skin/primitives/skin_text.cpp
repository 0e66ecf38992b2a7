/*
 * Breaks text into lines, places them in a rectangle and draws them, and builds the halo and glow
 * styles by repeating that one routine. DrawSkinText measures the line height once and passes it
 * to LayOutLines, which chooses the lines, and to DrawLines, which positions them, so both count
 * in the same steps. The decorated styles paint their soft copies first and the sharp text last,
 * because later drawing covers earlier.
 */
#include "skin/primitives/skin_text.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <vector>

#include "skin/core/skin_records.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"

namespace tarvelo {
namespace {

constexpr int kHaloAlpha = 150;
constexpr int kGlowEchoAlpha = 60;
// Where the four faint copies of glowing text sit, and the text itself, from the layout origin.
constexpr QPointF kGlowEchoOffsets[] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
constexpr QPointF kGlowTextOffset{1, 1};

// One line ready to draw. The width is measured on the final text, after eliding and trimming,
// since the horizontal alignment relies on it.
struct LaidLine {
  QString text;
  qreal width = 0;
};

// The room is the free space left over and can be negative: centring with a room of -10 gives -5,
// so the overhang is equal on both sides and the clip cuts it.
qreal AlignedOffset(TextAlign align, qreal room) {
  switch (align) {
    case TextAlign::kNear:
      return 0;
    case TextAlign::kCentre:
      return room / 2;
    case TextAlign::kFar:
      return room;
  }
  return 0;
}

// Breaks the text into the lines that fit the layout rectangle whole; with the ellipsis option
// the last line shown ends in "…" when text is left over.
std::vector<LaidLine> LayOutLines(const QString& text, const QRectF& layout, const QFont& font,
                                  int options, qreal lineHeight) {
  // Line breaks in the text are taken as such, as the platform's text drawing does.
  QString broken = text;
  // The pair is replaced before the single character; the other order would leave a stray carriage
  // return in each line. QTextLayout breaks at the line separator, not at a newline character, and
  // does so even with wrapping off.
  broken.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
  broken.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout textLayout(broken, font);
  QTextOption textOption;
  textOption.setWrapMode((options & kTextSingleLine) ? QTextOption::NoWrap
                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
  textLayout.setTextOption(textOption);
  textLayout.beginLayout();
  std::vector<QTextLine> lines;
  // Each width must be set before the next createLine, because it decides where the following line
  // starts. An invalid line marks the end of the text.
  for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
    line.setLineWidth(layout.width());
    lines.push_back(line);
  }
  textLayout.endLayout();

  // Rounded down so that a partly visible line is left out: a height of 50 with lines of 16 gives
  // 3, and a height of 10 gives none.
  const int fitting = static_cast<int>(layout.height() / lineHeight);
  const int shown = std::min(static_cast<int>(lines.size()), std::max(fitting, 0));
  const QFontMetricsF metrics(font);
  std::vector<LaidLine> laid;
  for (int i = 0; i < shown; ++i) {
    const QTextLine& line = lines[i];
    const bool last = i == shown - 1;
    // Text is left over when further lines were laid out but not shown, or when an unwrapped line
    // is wider than the rectangle.
    const bool leftOver = last && (shown < static_cast<int>(lines.size()) ||
                                   line.naturalTextWidth() > layout.width());
    // The elided line takes all the remaining text, not just its own part, so that elidedText has
    // something to cut. simplified() turns the separators of later lines into spaces.
    QString lineText = last && (options & kTextEllipsis) && leftOver
                           ? metrics.elidedText(broken.mid(line.textStart()).simplified(),
                                                Qt::ElideRight, layout.width())
                           : broken.mid(line.textStart(), line.textLength());
    while (!lineText.isEmpty() && lineText.back().isSpace()) lineText.chop(1);
    laid.push_back({lineText, metrics.horizontalAdvance(lineText)});
  }
  return laid;
}

// Draws a finished layout with the painter's current pen, clipped to the layout rectangle.
void DrawLines(QPainter& painter, const std::vector<LaidLine>& lines, const QRectF& layout,
               const QFont& font, const SkinTextFormat& format, qreal lineHeight) {
  const QFontMetricsF metrics(font);
  const qreal blockHeight = lineHeight * static_cast<qreal>(lines.size());
  // The lines are aligned vertically as one block: three lines of 16 centred in a height of 60
  // start 6 below the top.
  qreal y = layout.top() + AlignedOffset(format.lineAlignment, layout.height() - blockHeight);
  painter.save();
  // Intersecting keeps the caller's clip in force, and the restore below brings it back unchanged.
  painter.setClipRect(layout, Qt::IntersectClip);
  painter.setFont(font);
  for (const LaidLine& line : lines) {
    const qreal x = layout.left() + AlignedOffset(format.alignment, layout.width() - line.width);
    // drawText takes the baseline, so the ascent is added to the top of the line.
    painter.drawText(QPointF(x, y + metrics.ascent()), line.text);
    y += lineHeight;
  }
  painter.restore();
}

}  // namespace

QFont SkinFont(const QString& face, int size, int style) {
  QFont font(face.isEmpty() ? QStringLiteral("宋体") : face);
  // Qt accepts only positive pixel sizes, so zero and negative sizes become 12.
  font.setPixelSize(size > 0 ? size : 12);
  font.setBold(style & kFontBold);
  font.setItalic(style & kFontItalic);
  font.setUnderline(style & kFontUnderline);
  font.setStrikeOut(style & kFontStrikeOut);
  return font;
}

void DrawSkinText(QPainter& painter, const QString& text, const QRectF& layout, const QFont& font,
                  const QColor& colour, const SkinTextFormat& format) {
  if (text.isEmpty() || layout.width() <= 0 || layout.height() <= 0) return;
  const qreal lineHeight = QFontMetricsF(font).lineSpacing();
  const std::vector<LaidLine> lines = LayOutLines(text, layout, font, format.options, lineHeight);
  painter.save();
  painter.setPen(colour);
  DrawLines(painter, lines, layout, font, format, lineHeight);
  painter.restore();
}

void OutlinedText(QPainter& painter, const QString& text, const QRectF& layout, Colour textColour,
                  Colour haloColour, qreal offset, const QString& fontFace, int fontStyle,
                  int fontSize, const SkinTextFormat& format) {
  const QFont font = SkinFont(fontFace, fontSize, fontStyle);
  const QColor halo = QColorOf(haloColour, kHaloAlpha);
  // The whole rectangle moves, and the clip with it, so a copy is not cut at the edge of the
  // original. Its size stays the same, so each copy breaks into the same lines as the text.
  for (const QPointF shift :
       {QPointF(offset, 0), QPointF(-offset, 0), QPointF(0, offset), QPointF(0, -offset)}) {
    DrawSkinText(painter, text, layout.translated(shift), font, halo, format);
  }
  DrawSkinText(painter, text, layout, font, QColorOf(textColour), format);
}

void GlowText(QPainter& painter, const QString& text, const QRectF& layout, Colour textColour,
              Colour glowColour, int divisor, const QString& fontFace, int fontStyle, int fontSize,
              const SkinTextFormat& format) {
  // Fractions are dropped because the buffers need whole pixels.
  const int w = static_cast<int>(layout.width());
  const int h = static_cast<int>(layout.height());
  if (w <= 0 || h <= 0) return;
  const QFont font = SkinFont(fontFace, fontSize, fontStyle);
  const QRectF local(0, 0, w, h);

  // The blur: the text drawn in the glow colour, shrunk by the divisor and grown back.
  QImage sharp = NewBufferBitmap(w, h);
  {
    QPainter sharpPainter(&sharp);
    DrawSkinText(sharpPainter, text, local, font, QColorOf(glowColour), format);
  }
  // A rectangle of 100 by 20 with divisor 4 shrinks to 25 by 5. Divisors below 1 count as 1, which
  // also prevents a division by zero. When a side shrinks to 0 the blur is left out, but the
  // echoes and the text are still drawn.
  const int smallW = w / std::max(divisor, 1);
  const int smallH = h / std::max(divisor, 1);
  if (smallW > 0 && smallH > 0) {
    QImage small = NewBufferBitmap(smallW, smallH);
    {
      QPainter smallPainter(&small);
      smallPainter.setRenderHint(QPainter::SmoothPixmapTransform);
      smallPainter.drawImage(QRect(0, 0, smallW, smallH), sharp);
    }
    QImage blurred = NewBufferBitmap(w, h);
    {
      QPainter blurPainter(&blurred);
      blurPainter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
      blurPainter.drawImage(QRect(0, 0, w, h), small);
    }
    painter.drawImage(QPointF(layout.x(), layout.y()), blurred);
  }

  // Uses the truncated size, like the blurred copy, so the lines break at the same places in both.
  const QRectF origin(layout.x(), layout.y(), w, h);
  // The echoes lie one pixel to the left, right, above and below the text, which itself sits at
  // (1, 1).
  for (const QPointF echo : kGlowEchoOffsets) {
    DrawSkinText(painter, text, origin.translated(echo), font, QColorOf(glowColour, kGlowEchoAlpha),
                 format);
  }
  DrawSkinText(painter, text, origin.translated(kGlowTextOffset), font, QColorOf(textColour),
               format);
}

}  // namespace tarvelo
