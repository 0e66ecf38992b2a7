/*
 * Draws the caption's icon, title and buttons into the record's window buffer, using
 * captionBackdrop as the clean copy to start from. The Paint functions open their own painter,
 * call the matching Draw function, raise backdropGeneration and ask the window to update just the
 * changed area. Most layers are translucent, so an old look has to be wiped with the backdrop
 * before a new one goes on top. The caption layout must be current, because every position comes
 * from it.
 */
#include "skin/frame/caption_painter.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// Copies part of the untouched caption strip back over WindowBuffer.
void RestoreFromBackdrop(const SkinWindowRecord& record, QPainter& painter, const QRect& area) {
  // The same rectangle serves as source and target, so the backdrop shares its origin with the
  // window buffer. Parts of the area outside the backdrop are left as they are.
  const QRect source = area & record.captionBackdrop.rect();
  if (source.isEmpty()) return;
  painter.save();
  // Source mode replaces the pixels, alpha included, instead of blending; blending a translucent
  // backdrop would let the old drawing show through.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(source.topLeft(), record.captionBackdrop, source);
  painter.restore();
}

// A vertical gradient over a button, from its top to `bottom`.
QLinearGradient Vertical(const QRect& r, qreal bottom, const QColor& top, const QColor& end) {
  return LinearGradient(QPointF(r.x(), r.y()), QPointF(r.x(), bottom), top, end);
}

bool IsClose(const CaptionButton& button) {
  return button.kind == CaptionButtonKind::kClose;
}

const QByteArray& GlyphOf(const SkinWindowRecord& record, const CaptionButton& button) {
  // Only the maximise/restore button changes its glyph, and only while the window is maximised.
  const bool restore = button.kind == CaptionButtonKind::kMaximizeRestore && record.maximized;
  return restore ? button.secondGlyph : button.glyph;
}

void DrawGlyph(QPainter& painter, const QByteArray& glyph, const QRect& target) {
  const QImage image = DecodeKeptImage(glyph);
  // With no decoded image the button keeps its background and simply has no glyph.
  if (image.isNull()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  painter.restore();
}

void DrawPressed(const SkinWindowRecord& record, QPainter& painter, const CaptionButton& button,
                 const QRect& r, const FrameLook& look) {
  // Wipes the hot or normal look first, as the pressed gradient is translucent and would otherwise
  // mix with it.
  RestoreFromBackdrop(record, painter, r);
  {
    // The enclosing block ends the shift before the glyph is drawn, so it applies to the path fill
    // alone.
    PixelCentreShift shift(painter);
    QPainterPath path;
    if (IsClose(button)) {
      CloseButtonPath(path, r.x(), r.y(), r.width(), r.height(), look.closeCorner);
      // QRect::bottom() is the last row inside, so the + 1 ends the gradient on the true lower
      // edge: y 0 and height 20 give 19 + 1 = 20.
      painter.fillPath(
          path, Vertical(r, r.bottom() + 1, QColorOf(look.closeRed, look.closePressedTopAlpha),
                         QColorOf(kWhite, look.closePressedBottomAlpha)));
    } else {
      path.addRect(r);
      painter.fillPath(path, Vertical(r, r.bottom() + 1, QColorOf(kBlack, look.pressedTopAlpha),
                                      QColorOf(kWhite, look.pressedBottomAlpha)));
    }
  }
  // The pressed glyph is squeezed into one pixel less width than the normal one.
  DrawGlyph(painter, GlyphOf(record, button), r.adjusted(0, 0, -1, 0));
}

// Builds the hot look from three layers: a dark shadow, a coloured body and a thin white edge. All
// of them scale with alpha, so a fade only has to call this again with another value. The close
// button uses its own shape and red, the others the theme colour.
void DrawHotHighlight(QPainter& painter, const CaptionButton& button, const QRect& r, int alpha,
                      const FrameLook& look) {
  const qreal x = r.x();
  const qreal y = r.y();
  const qreal w = r.width();
  const qreal h = r.height();
  const qreal bottom = y + h;
  PixelCentreShift shift(painter);

  QPainterPath top;
  TopRoundedPath(top, x, y, w, h, look.hotCorner);
  // The shadow fades from black at a fraction of alpha to fully transparent at the bottom, and
  // lies under the coloured body.
  painter.fillPath(top, Vertical(r, bottom + 1, QColorOf(kBlack, alpha / look.hotShadowDivisor),
                                 QColorOf(kWhite, 0)));

  QPainterPath body;
  QPainterPath edge;
  // The edge outlines only the upper part of the button.
  const qreal edgeHeight = look.hotEdgeHeight * h;
  if (IsClose(button)) {
    CloseButtonPath(body, x, y, w, h, look.closeCorner);
    painter.fillPath(body,
                     Vertical(r, bottom, QColorOf(look.closeRed, alpha), QColorOf(kWhite, 0)));
    CloseButtonPath(edge, x, y, w - 1, edgeHeight, look.closeCorner);
  } else {
    painter.fillPath(
        top, Vertical(r, bottom, QColorOf(SkinState().themeColour, alpha), QColorOf(kWhite, 0)));
    TopRoundedPath(edge, x, y, w - 1, edgeHeight, look.hotCorner);
  }
  // hotEdgeHeight also serves as the strength of the edge. At 0.5, a button 20 high with alpha 240
  // would get an edge 10 high at alpha 120.
  const int edgeAlpha = static_cast<int>(look.hotEdgeHeight * alpha);
  QPen pen(QBrush(Vertical(r, bottom, QColorOf(kWhite, edgeAlpha), QColorOf(kWhite, 0))), 1);
  pen.setCapStyle(Qt::FlatCap);
  painter.strokePath(edge, pen);
}

// A faint vertical line left of a button's hit rectangle.
void DrawSeparator(const SkinWindowRecord& record, QPainter& painter, const CaptionButton& button,
                   int alpha, const FrameLook& look) {
  // The position follows the hit rectangle, not the drawn one, and is cut to a whole pixel to keep
  // the line in one column.
  const int x = static_cast<int>(button.rect.x() - look.separatorOffset);
  const int boxTop = record.buttonBoxTop;
  const int boxBottom = boxTop + record.buttonBoxHeight;
  PixelCentreShift shift(painter);
  // The line is inked with a gradient that reaches zero alpha separatorFadeInset above the box's
  // bottom, so it fades out instead of ending abruptly.
  QPen pen(
      QBrush(LinearGradient(QPointF(x, boxTop), QPointF(x, boxBottom - look.separatorFadeInset),
                            QColorOf(kBlack, alpha), QColorOf(kBlack, 0))),
      1);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(QPointF(x, boxTop + look.separatorTop),
                   QPointF(x, boxBottom - look.separatorBottomInset));
}

void DrawNormalOrHot(const SkinWindowRecord& record, QPainter& painter, int index,
                     const CaptionButton& button, const QRect& r, int alpha,
                     const FrameLook& look) {
  RestoreFromBackdrop(record, painter, r);
  // The area is one pixel larger on the left, right and bottom, the same as ButtonRepaintArea. The
  // gloss below starts one pixel left of the button, so without this margin repeated fade steps
  // would build up there. Change both areas together.
  RestoreFromBackdrop(record, painter, r.adjusted(-1, 0, 1, 1));
  // Alpha 0 leaves out only the highlight; gloss, glyph and separators belong to the normal look
  // too.
  if (alpha > 0) DrawHotHighlight(painter, button, r, alpha, look);
  {
    PixelCentreShift shift(painter);
    const QRectF gloss(r.x() - 1, r.y(), r.width() + 1, r.height() - 1);
    painter.fillRect(gloss, Vertical(r, r.y() + r.height(), QColorOf(kWhite, look.glossTopAlpha),
                                     QColorOf(kBlack, 0)));
  }
  // The glyph goes on after highlight and gloss so that neither tints it.
  DrawGlyph(painter, GlyphOf(record, button), r);
  DrawSeparator(record, painter, button,
                index == 1 ? look.firstSeparatorAlpha : look.separatorAlpha, look);
  // The next button's separator stands at this button's right side, where the backdrop was just
  // restored, so it is drawn again. After the last button there is no next one.
  if (const CaptionButton* next = record.captionButtons.at(index + 1)) {
    DrawSeparator(record, painter, *next, look.separatorAlpha, look);
  }
}

}  // namespace

QRect ButtonRepaintArea(const SkinWindowRecord& record, int button, const FrameLook& look) {
  return CaptionButtonDrawRect(record, button, look).adjusted(-1, 0, 1, 1);
}

QRect CaptionTextArea(const SkinWindowRecord& record, int clientWidth, const FrameLook& look) {
  const QRect text = CaptionTextBox(record, clientWidth, look);
  // Whichever limit comes first ends the area. With the text box ending at 700, the button box at
  // 690 and an offset of 2, the last column is 690 - 2 - 1 = 687.
  const int right = std::min(text.right(), record.buttonBoxLeft - look.separatorOffset - 1);
  const QRect icon = CaptionIconRect(look);
  // A QRect made from two points includes both corners, so right is itself the last column
  // covered.
  return QRect(QPoint(icon.left(), icon.top()), QPoint(right, text.bottom()));
}

void DrawCaptionText(const SkinWindowRecord& record, QPainter& painter, const QString& text,
                     const FrameLook& look) {
  // Measures by the buffer being painted, not by the window, whose size may already differ during
  // a resize.
  const int width = record.windowBuffer.width();
  const SkinEngineState& state = SkinState();
  if (!state.windowIcon.isNull()) {
    const QRect icon = CaptionIconRect(look);
    painter.drawPixmap(icon, state.windowIcon.pixmap(icon.size()));
  }
  const QRect box = CaptionTextBox(record, width, look);
  const int style = record.captionFontBold ? kFontBold : 0;
  const SkinTextFormat format{TextAlign::kNear, TextAlign::kNear, kTextSingleLine};
  painter.save();
  // Keeps long titles and their halo out of the buttons, and within the area PaintCaptionText
  // restores, so a later rename leaves no remains. The clip is set after the icon is drawn and
  // undone by restore(), leaving the painter usable for other parts.
  painter.setClipRect(CaptionTextArea(record, width, look));
  // kNoColour means plain text and must be ruled out first, as the branches below cast the value
  // to a real colour. Otherwise captionGlow chooses between a glow and an outline.
  if (record.captionHaloColour == kNoColour) {
    DrawSkinText(painter, text, box,
                 SkinFont(record.captionFontFace, record.captionFontSize, style),
                 QColorOf(record.captionTextColour), format);
  } else if (record.captionGlow) {
    GlowText(painter, text, box, record.captionTextColour,
             static_cast<Colour>(record.captionHaloColour), 4, record.captionFontFace, style,
             record.captionFontSize, format);
  } else {
    OutlinedText(painter, text, box, record.captionTextColour,
                 static_cast<Colour>(record.captionHaloColour), look.textHaloOffset,
                 record.captionFontFace, style, record.captionFontSize, format);
  }
  painter.restore();
}

void PaintCaptionText(SkinWindowRecord& record, const QString& text, const FrameLook& look) {
  // Without a window or a buffer there is nothing to redraw, and the call has no effect.
  if (record.window == nullptr || record.windowBuffer.isNull()) return;
  const QRect area = CaptionTextArea(record, record.windowBuffer.width(), look);
  {
    QPainter painter(&record.windowBuffer);
    painter.setRenderHint(QPainter::Antialiasing);
    // Erases the old title and icon; a shorter new title would otherwise leave the end of the old
    // one visible.
    RestoreFromBackdrop(record, painter, area);
    DrawCaptionText(record, painter, text, look);
  }
  // Raised after each direct change to the buffer, here and in PaintCaptionButton; the Draw
  // functions leave the counter alone.
  ++record.backdropGeneration;
  record.window->update(area);
}

void DrawCaptionButton(const SkinWindowRecord& record, QPainter& painter, int button, bool pressed,
                       int alpha, const FrameLook& look) {
  const CaptionButton* b = record.captionButtons.at(button);
  if (b == nullptr) return;
  const QRect r = CaptionButtonDrawRect(record, button, look);
  // The pressed look ignores alpha, so a press shows at full strength even in the middle of a
  // fade.
  if (pressed) {
    DrawPressed(record, painter, *b, r, look);
  } else {
    DrawNormalOrHot(record, painter, button, *b, r, alpha, look);
  }
}

void PaintCaptionButton(SkinWindowRecord& record, int button, bool pressed, int alpha,
                        const FrameLook& look) {
  // The contains() test must come before the button is dereferenced below, since the index may be
  // 0 or out of range.
  if (record.window == nullptr || record.windowBuffer.isNull() ||
      !record.captionButtons.contains(button)) {
    return;
  }
  CaptionButton& shown = *record.captionButtons.at(button);
  // Remembers the look being painted, pressed state and alpha together. DrawCaptionButton takes a
  // const record and does not store it.
  shown.shownPressed = pressed;
  shown.shownAlpha = alpha;
  {
    QPainter painter(&record.windowBuffer);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCaptionButton(record, painter, button, pressed, alpha, look);
  }
  ++record.backdropGeneration;
  // Only the button and its margin are updated, which keeps each fade step cheap.
  record.window->update(ButtonRepaintArea(record, button, look));
}

}  // namespace tarvelo
