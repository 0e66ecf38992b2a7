/*
 * Paints check boxes and radio buttons into an image that starts as the backdrop behind the
 * control. PaintCheckBox and PaintRadioButton capture that backdrop, have PaintBox or PaintCircle
 * draw the indicator from the measures in BoxFrame, add the caption, and hand the image to
 * PresentButtonImage. The theme colour is read from SkinState() during each paint, also for the
 * tinted check mark, so a new colour shows at the next repaint.
 */
#include "skin/controls/button_check_painter.h"

#include <QPainterPath>

#include <cmath>

#include "skin/controls/button_canvas.h"
#include "skin/core/skin_state.h"
#include "skin/images/embedded_images.h"
#include "skin/images/picture_bytes.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/path_gradient.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"

// The check box is drawn without anti-aliasing, its box all straight lines; the radio button is
// anti-aliased.

namespace tarvelo {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// The client rectangle and the two vertical origins the drawing uses: cy centres the 12-pixel
// box, hotTop is where the hot tint and the radio's inner light are measured from.
struct BoxFrame {
  qreal left, top, w, h, cy, hotTop;
};

// The divisions are in qreal, so cy can fall between pixels: with a 12-pixel box, a height of 20
// gives an offset of 4, and a height of 17 gives 2.5.
BoxFrame FrameOf(const QWidget* control, const ButtonLook& look) {
  const QRectF r = control->rect();
  return {r.x(),
          r.y(),
          r.width(),
          r.height(),
          r.y() + (r.height() - look.boxSize) / 2,
          r.y() + (r.height() - look.hotBoxTop) / 2};
}

QRectF HaloBox(const BoxFrame& f, const ButtonLook& look) {
  return {f.left + look.haloLeft, f.cy + look.haloTop, look.haloSize, look.haloSize};
}

// The check state is read from the live widget, since the record holds no copy of it; a window
// that is not a button counts as unchecked.
bool IsChecked(const ButtonSkinRecord& record) {
  const auto* button = qobject_cast<const QAbstractButton*>(record.window);
  return button && button->isChecked();
}

// The hot halo: a ring between `shape` and `halo`, filled twice with path gradients of the halo's
// own shape (white, then ThemeColour, each fading out to the edge). `shift` undoes the
// anti-aliased half-pixel shift for the gradient pictures, which are computed on pixel centres.
void PaintHalo(QPainter& p, const QPainterPath& shape, const QPainterPath& halo,
               const QRectF& haloBox, qreal corner, qreal shift, const ButtonLook& look) {
  p.save();
  // The clip is what lies in exactly one of the two paths, which is a ring when the halo surrounds
  // the shape. It must be set before the translate below, so that only the pictures move and the
  // ring stays in line with the outline.
  p.setClipPath(halo.subtracted(shape).united(shape.subtracted(halo)), Qt::IntersectClip);
  p.translate(-shift, -shift);
  // Floor rounds towards the lower pixel for negative positions too: -0.5 gives -1, where a plain
  // cast would give 0.
  const QPoint at(static_cast<int>(std::floor(haloBox.x())),
                  static_cast<int>(std::floor(haloBox.y())));
  p.drawImage(at, RoundedRectPathGradient(haloBox, corner, look.haloWhiteFocus, QColorOf(kWhite),
                                          QColorOf(kWhite, 0)));
  p.drawImage(at, RoundedRectPathGradient(haloBox, corner, look.haloThemeFocus,
                                          QColorOf(SkinState().themeColour), QColorOf(kWhite, 0)));
  // Dropping the clip here matters, because the callers go on to draw inside the shape, which the
  // ring excludes.
  p.restore();
}

void PaintBox(QPainter& p, const BoxFrame& f, bool hot, bool checked, const ButtonLook& look) {
  const Colour theme = SkinState().themeColour;
  const QRectF face(f.left + look.boxLeft + look.faceInset, f.cy + look.faceInset, look.faceSize,
                    look.faceSize);
  // The white base keeps the backdrop from showing through the translucent start of the shade
  // drawn over it.
  p.fillRect(face, QColorOf(kWhite));
  p.fillRect(face, LinearGradient({f.left, f.cy}, {f.left, f.cy + look.boxSize},
                                  QColorOf(kBlack, look.faceShadeAlpha), QColorOf(kWhite)));
  const QRectF box(f.left + look.boxLeft, f.cy, look.boxSize, look.boxSize);
  QPainterPath outline;
  outline.addRect(box);
  if (hot) {
    QPainterPath halo;
    const QRectF haloBox = HaloBox(f, look);
    RoundedRectPath(halo, haloBox.x(), haloBox.y(), haloBox.width(), haloBox.height(),
                    look.haloCorner);
    PaintHalo(p, outline, halo, haloBox, look.haloCorner, 0, look);
    p.fillPath(outline,
               LinearGradient({f.left, f.hotTop}, {f.left + look.boxSize, f.hotTop + look.boxSize},
                              QColorOf(theme, look.hotBoxTintAlpha),
                              QColorOf(kWhite, look.hotBoxWhiteAlpha)));
  }
  // The outline follows the halo and the tint, so neither covers it.
  p.strokePath(outline, QPen(QColorOf(kBlack, look.boxOutlineAlpha), 1));
  QPainterPath light;
  light.addRect(f.left + look.boxLightLeft, f.cy + look.faceInset, look.boxLightWidth,
                look.boxLightHeight);
  p.strokePath(light, QPen(QColorOf(kWhite), 1));
  if (checked) {
    const QImage mark = BuildTintedCheckMark();
    // Repeated passes strengthen the mark's soft pixels: one with half alpha covers 75 percent
    // after two passes, while an opaque one does not change.
    for (int pass = 0; pass < look.checkMarkPasses; ++pass)
      p.drawImage(QPointF(f.left + look.checkMarkLeft, f.cy), mark);
  }
}

void PaintCircle(QPainter& p, const BoxFrame& f, bool hot, bool checked, const ButtonLook& look) {
  const Colour theme = SkinState().themeColour;
  const qreal x = f.left + look.boxLeft;
  QPainterPath circle;
  circle.addEllipse(QRectF(x, f.cy, look.boxSize, look.boxSize));
  p.fillPath(circle, QColorOf(kWhite));
  p.fillPath(circle, LinearGradient({x + look.circleShadeFrom, f.cy + look.circleShadeFrom},
                                    {x + look.circleShadeToX, f.cy + look.circleShadeToY},
                                    QColorOf(kBlack, look.circleShadeAlpha), QColorOf(kBlack, 0)));
  if (hot) {
    const QRectF haloBox = HaloBox(f, look);
    QPainterPath halo;
    halo.addEllipse(haloBox);
    // The halo size doubles as the corner, so that the gradient is rounded like the circular halo.
    // The 0.5 cancels the shift PaintRadioButton has put on the painter.
    PaintHalo(p, circle, halo, haloBox, look.haloSize, 0.5, look);
  }
  p.strokePath(circle, QPen(QColorOf(kBlack, look.circleOutlineAlpha), 1));
  QPainterPath light;
  light.addEllipse(QRectF(x + look.circleLightInset, f.hotTop + look.circleLightInset,
                          look.circleLightSize, look.circleLightSize));
  p.strokePath(light, QPen(QColorOf(kWhite), 1));
  if (checked) {
    const QRectF dotBox(x + look.dotInset, f.cy + look.dotInset, look.dotSize, look.dotSize);
    QPainterPath dot;
    dot.addEllipse(dotBox);
    p.strokePath(dot, QPen(QColorOf(kBlack, look.dotOutlineAlpha), 1));
    // The theme colour goes over the black stroke of the same path and alpha, which gives a darker
    // rim in the theme's hue.
    p.strokePath(dot, QPen(QColorOf(theme, look.dotOutlineAlpha), 1));
    p.fillPath(dot, EllipsePathGradient(dotBox, dotBox.center(),
                                        QColorOf(kWhite, look.dotCentreAlpha), QColorOf(theme)));
  }
}

}  // namespace

// Only the hot flag of state has an effect here; pressed, disabled and focused bits are ignored.
// Without a control or a backdrop it returns before touching the target.
void PaintCheckBox(const ButtonSkinRecord& record, QPainter& target, int state,
                   const ButtonLook& look) {
  const QWidget* control = record.window;
  if (!control) return;
  QImage image = CaptureSharpBackdrop(control, control->rect());
  if (image.isNull()) return;
  const BoxFrame f = FrameOf(control, look);
  {
    // The inner block ends the painter before the image is published and copied.
    QPainter p(&image);
    PaintBox(p, f, state & kDrawHot, IsChecked(record), look);
    DrawButtonCaption(
        p, record,
        QRectF(f.left + look.captionLeft, look.captionTop, f.w - look.checkCaptionCut, f.h),
        TextAlign::kNear);
  }
  PresentButtonImage(control, target, image);
}

void PaintRadioButton(const ButtonSkinRecord& record, QPainter& target, int state,
                      const ButtonLook& look) {
  const QWidget* control = record.window;
  if (!control) return;
  QImage image = CaptureSharpBackdrop(control, control->rect());
  if (image.isNull()) return;
  const BoxFrame f = FrameOf(control, look);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    {
      // Anti-aliased one-pixel lines on whole coordinates would smear over two pixel rows, so the
      // circle is drawn shifted to pixel centres. The block ends the shift before the caption is
      // drawn.
      PixelCentreShift shift(p);
      PaintCircle(p, f, state & kDrawHot, IsChecked(record), look);
    }
    DrawButtonCaption(p, record, QRectF(f.left + look.captionLeft, look.captionTop, f.w, f.h),
                      TextAlign::kNear);
  }
  PresentButtonImage(control, target, image);
}

// Turns the picture's darkness into opacity and multiplies its colours by the theme's. A null
// picture has height 0, so the loop is skipped and it is returned as it is.
QImage BuildTintedCheckMark() {
  // Read without premultiplying: the tint needs the colours of the transparent pixels too.
  QImage mark = DecodePicture(EmbeddedImageBytes(EmbeddedImage::kCheckMark))
                    .convertToFormat(QImage::Format_ARGB32);
  const Colour theme = SkinState().themeColour;
  // Red sits in the lowest byte of a Colour: 0xFF8000 gives red 0, green 128 and blue 255.
  const int tintRed = theme & 0xFF;
  const int tintGreen = theme >> 8 & 0xFF;
  const int tintBlue = theme >> 16 & 0xFF;
  for (int y = 0; y < mark.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(mark.scanLine(y));
    for (int x = 0; x < mark.width(); ++x) {
      const int red = qRed(line[x]);
      const int green = qGreen(line[x]);
      const int blue = qBlue(line[x]);
      // Pure white pixels keep their decoded colour and alpha.
      if (red == 255 && green == 255 && blue == 255) continue;
      // The decoded alpha is replaced by 255 minus the mean of the untinted channels: black
      // becomes opaque, and a grey of 128 gets alpha 127. With a tint channel of 128, that grey's
      // channel becomes 128 * 128 / 255 = 64.
      line[x] = qRgba(red * tintRed / 255, green * tintGreen / 255, blue * tintBlue / 255,
                      255 - (red + green + blue) / 3);
    }
  }
  return mark;
}

}  // namespace tarvelo
