#pragma once

// What every skin draws with: colour conversions, the treatment of the skin image, window buffers,
// the window body, the shared path shapes, the two decorated text styles, and the backdrop a
// control is painted on and the publishing of its finished picture into CompositeBuffer.

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "skin/skin_engine.h"

namespace tarvelo {

// ---- Colours ----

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

// ---- Images and buffers ----

// Decodes PNG or JPEG bytes into ARGB32 premultiplied; a null image when they do not decode.
QImage DecodeImage(QByteArrayView bytes);
// The mean colour of `samples` pixels picked uniformly at random (alpha dropped); 0 for an
// empty image.
Colour AverageImageColour(const QImage& image, int samples = 2000);

enum class FadeSide { kRight, kLeft };
// The image with its right (for TopLeft placement) or left (TopRight) edge and its bottom edge
// faded into `colour`, as PNG bytes; empty when the image is null.
QByteArray EdgeFade(const QImage& image, Colour colour, FadeSide side);

// A cleared 32-bit buffer; a null image for zero or negative sizes.
QImage NewBufferBitmap(int width, int height);

// Paints the body of record `recordIndex`'s window (client size) from SkinImage or its own image.
void PaintWindowBody(int recordIndex, QPainter& graphics);

// ---- Paths ----

// Skin geometry puts pixel centres on whole coordinates; Qt puts them on half coordinates.
// Anti-aliased drawing (paths, pens, gradients with smoothing on) happens inside this half-pixel
// shift so that a 1-pixel line on a whole coordinate covers one pixel. Aliased fills need no
// shift: both conventions fill the same pixels for whole-pixel edges.
class PixelCentreShift {
 public:
  explicit PixelCentreShift(QPainter& painter) : painter_(painter) {
    painter_.save();
    painter_.translate(0.5, 0.5);
  }
  ~PixelCentreShift() { painter_.restore(); }
  PixelCentreShift(const PixelCentreShift&) = delete;
  PixelCentreShift& operator=(const PixelCentreShift&) = delete;

 private:
  QPainter& painter_;
};

// A two-colour linear gradient that interpolates each colour component on its own (not
// premultiplied), so that "white alpha 0 -> colour" passes through light tints.
QLinearGradient LinearGradient(QPointF from, QPointF to, const QColor& first, const QColor& second);

// Each adds one figure to `path`. The corner value is the size of an arc's bounding box.
// RoundedRectPath clamps the corner to 1..100 and closes the figure; the others stay open.
void RoundedRectPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner);
void TopRoundedPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner);
void CloseButtonPath(QPainterPath& path, qreal x, qreal y, qreal w, qreal h, qreal corner);

// ---- Text ----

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

// ---- Backdrops and publishing ----

// A child that lets its parent show through: a label without background fill, or a widget with
// a translucent background. Such children are not cut out of copies.
bool IsTransparentChild(const QWidget* child);
// The child windows of a widget as the skins see them: visible direct children that are not
// windows, without Qt's own parts of a compound widget (objectName "qt_..."; the tool buttons of a
// toolbar), which stand for what the platform's controls draw themselves.
QList<QWidget*> ChildWindows(const QWidget* window);
// The window's rectangle (own coordinates) minus its non-transparent child windows.
QRegion ExcludeChildren(const QWidget* window);
// The window's rectangle minus its child windows that are not skinned (no Hw_FuID).
QRegion ExcludeUnskinnedChildren(const QWidget* window);

// The nearest skinned ancestor of a control: its record, and the container (0: the top-level
// window itself) it was found as.
struct SkinnedAncestor {
  int record = 0;
  int container = 0;
  QWidget* window = nullptr;
};
SkinnedAncestor NearestSkinnedAncestor(const QWidget* control);

// What lies behind `rect` (control coordinates) of the control: the window body cut from the
// owning record's WindowBuffer, with the tint of the container the control is in (or is).
// A null image for an empty rectangle; a cleared one for a control outside any skinned window.
QImage CaptureControlBackdrop(const QWidget* control, const QRect& rect);

// Copies a control's finished picture into CompositeBuffer of its record, at its client area
// (or, with wholeWindow, its whole rectangle), leaving out its visible non-transparent children.
void PublishControlImage(const QWidget* control, const QImage& source, bool inToolbar = false,
                         bool wholeWindow = false);

// ---- Geometry ----

// The control's rectangle relative to the top-level skinned window it belongs to.
QRect ControlRectInWindow(const QWidget* control);
// The same relative to its nearest skinned ancestor (top-level window or container).
QRect ControlRectInAncestor(const QWidget* control);
// The control's client area in its own coordinates: the viewport of a scroll area, the inside
// of a frame's border, else the whole widget.
QRect ControlClientRect(const QWidget* control);
// The control's client area relative to the top-level skinned window.
QRect ControlClientRectInWindow(const QWidget* control);
// A tab control's client rectangle without its row of tabs (each row one tab plus 1 pixel).
QRect TabBodyRect(const QWidget* tabControl);

}  // namespace tarvelo
