/*
 * Draws a push button's face into a picture of what lies behind the control and presents that
 * picture through the target painter. PushButtonFace stacks the layers: a white base, then either
 * the disabled face or the body, the outline for the state and the pressed overlay, and the
 * caption on top. One entry point draws the face anew at each call; the other first searches the
 * record's kept picture with a key built from the inputs of the drawing. Neither presents anything
 * when the face is null.
 */
#include "skin/controls/button_painter.h"

#include <QPainterPath>

#include <utility>

#include "skin/controls/button_canvas.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"

// Drawn without anti-aliasing, as the platform's graphics draw unless told otherwise: the
// outlines stay one crisp pixel wide.

namespace tarvelo {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

struct Frame {
  qreal x, y, w, h;
};

void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width = 1) {
  p.strokePath(path, QPen(colour, width));
}

// A vertical gradient over the button's height, from its top to its last row.
QLinearGradient TopToBottom(const Frame& f, const QColor& top, const QColor& bottom) {
  // The last row is y + h - 1: for a button 30 high at y 0 the gradient runs from 0 to 29.
  return LinearGradient({f.x, f.y}, {f.x, f.y + f.h - 1}, top, bottom);
}

// Both fills are translucent and rely on the white base below them. They must come before
// PaintOutline, or they would tint its lines.
void PaintBody(QPainter& p, const QPainterPath& outline, const Frame& f, const ButtonLook& look) {
  p.fillPath(outline,
             TopToBottom(f, QColorOf(kWhite, 0), QColorOf(look.bodyShade, look.bodyShadeAlpha)));
  QPainterPath gloss;
  TopRoundedPath(gloss, f.x, f.y, f.w - 1, f.h / 2, look.corner);
  p.fillPath(gloss,
             LinearGradient({f.x, f.y}, {f.x, f.y + f.h / 2}, QColorOf(kWhite, look.glossTopAlpha),
                            QColorOf(kWhite, look.glossBottomAlpha)));
}

// The first of hot, focused and normal that applies.
void PaintOutline(QPainter& p, const QPainterPath& outline, const Frame& f, int state,
                  const ButtonLook& look) {
  const Colour theme = SkinState().themeColour;
  // A button that is both hot and focused takes this branch, so the focus glow does not show while
  // it is hot. The two fills lie over each other: the top row gets the theme colour at 60 and then
  // white at 100, the bottom row white at 80 and then the theme colour at 30.
  if (state & kDrawHot) {
    p.fillPath(outline, TopToBottom(f, QColorOf(theme, look.hotTintTopAlpha),
                                    QColorOf(kWhite, look.hotWhiteBottomAlpha)));
    p.fillPath(outline, TopToBottom(f, QColorOf(kWhite, look.hotWhiteTopAlpha),
                                    QColorOf(theme, look.hotTintBottomAlpha)));
    Stroke(p, outline, QColorOf(kBlack, look.hotOutlineAlpha));
    Stroke(p, outline, QColorOf(theme, look.hotThemeOutlineAlpha));
  } else if (state & kDrawFocused) {
    p.save();
    // The clip keeps the part of each pen that falls inside the outline. Pens of 1, 2 and 3 pixels
    // overlap, so the glow is strongest at the edge and fades inwards.
    p.setClipPath(outline, Qt::IntersectClip);
    for (const qreal pen : look.focusGlowPens)
      Stroke(p, outline, QColorOf(look.focusGlow, look.focusGlowAlpha), pen);
    // The clip has to go before the black line is drawn, or it would cut that line too.
    p.restore();
    Stroke(p, outline, QColorOf(kBlack, look.focusOutlineAlpha));
  } else {
    Stroke(p, outline, QColorOf(kBlack, look.normalOutlineAlpha));
  }
}

// A 100 x 30 button gets an overlay of 97 x 27 from (2, 2), which ends at x 99 and y 29, level
// with the outline's right and bottom edges.
void PaintPressed(QPainter& p, const Frame& f, const ButtonLook& look) {
  const qreal inset = look.pressedInset;
  // The overlay's gradient runs from the inset corner, whatever the rectangle's origin.
  p.fillPath(RoundedRect(f.x + inset, f.y + inset, f.w - look.pressedShrink,
                         f.h - look.pressedShrink, look.corner),
             LinearGradient({inset, inset}, {inset, f.h - inset},
                            QColorOf(SkinState().themeColour, look.pressedTintAlpha),
                            QColorOf(kWhite, look.pressedWhiteAlpha)));
}

// The push button's face over what lies behind `rect`; null for an empty rectangle.
QImage PushButtonFace(const ButtonSkinRecord& record, int state, const QRect& rect,
                      const ButtonLook& look) {
  QImage image = CaptureSharpBackdrop(record.window, rect);
  // A painter cannot work on a null image, so the function leaves here and the callers test for
  // null.
  if (image.isNull()) return image;
  {
    QPainter p(&image);
    p.translate(-rect.topLeft());
    const Frame f{qreal(rect.x()), qreal(rect.y()), qreal(rect.width()), qreal(rect.height())};
    const QPainterPath outline = RoundedRect(f.x, f.y, f.w - 1, f.h - 1, look.corner);
    p.fillPath(outline, QColorOf(kWhite, look.baseAlpha));
    if (state & kDrawDisabled) {
      // The grey fills the whole rectangle, corners included, not just the rounded outline. The
      // hot, focused and pressed flags have no effect on a disabled button.
      p.fillRect(QRectF(f.x, f.y, f.w, f.h), QColorOf(look.disabledFace));
      Stroke(p, outline, QColorOf(kBlack, look.disabledOutlineAlpha));
    } else {
      PaintBody(p, outline, f, look);
      PaintOutline(p, outline, f, state, look);
      // The pressed overlay comes on top of the hot, focused or normal outline and does not
      // replace it.
      if (state & kDrawPressed) PaintPressed(p, f, look);
    }
    DrawButtonCaption(p, record, QRectF(0, look.captionTop, f.w, f.h), TextAlign::kCentre);
  }
  return image;
}

}  // namespace

void PaintPushButton(const ButtonSkinRecord& record, QPainter& target, int state, const QRect& rect,
                     const ButtonLook& look) {
  const QImage image = PushButtonFace(record, state, rect, look);
  if (!image.isNull()) PresentButtonImage(record.window, target, image);
}

void PaintKeptPushButton(ButtonSkinRecord& record, QPainter& target, int state, const QRect& rect,
                         const ButtonLook& look) {
  // The key has to hold whatever the drawing reads: an input added to PushButtonFace but not here
  // would leave an old face on show. The look enters by its address, not by its figures.
  PictureKey inputs;
  AddBackdropInputs(inputs, record.window, rect);
  inputs << state << SkinState().themeColour << record.text << record.fontFace << record.fontSize
         << record.fontStyle << ButtonTextColour(record.window) << quint64(quintptr(&look));
  const QImage* face = record.face.find(inputs);
  if (face == nullptr) {
    QImage drawn = PushButtonFace(record, state, rect, look);
    // A null face is not kept, so the next call tries the drawing again.
    if (drawn.isNull()) return;
    face = &record.face.keep(inputs, std::move(drawn));
  }
  PresentButtonImage(record.window, target, *face);
}

}  // namespace tarvelo
