/*
 * Draws the edit's frame picture and copies it into the window's composite buffer. A caller that
 * holds a KeptPicture goes through the keyed path, which draws only when an input has changed but
 * publishes either way. The client background is a separate picture, which is not published here.
 */
#include "skin/controls/edit_painter.h"

#include <QPainter>

#include "skin/controls/edit_geometry.h"
#include "skin/controls/edit_list_styles.h"
#include "skin/controls/edit_veil.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

void Stroke(QPainter& p, const QRectF& r, const QColor& colour) {
  p.setPen(QPen(colour, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

}  // namespace

QImage PaintEditFrame(const QWidget* edit, bool focused, bool hot, const EditLook& look) {
  QImage image = CaptureSharpBackdrop(edit, edit->rect());
  if (image.isNull()) return image;
  {
    // The inner block ends this painter before the image is published and returned. The clip keeps
    // the veil and the lines off the client area, which stays bare backdrop.
    QPainter p(&image);
    p.setClipRegion(FrameRing(edit));
    FillVeilOrWhite(p, edit->rect());
    const int kind = BorderKind(edit);
    // A 1 pixel pen also covers the far edge, so a width of 100 needs a rectangle of 99 to stroke
    // columns 0 to 99.
    const QRectF outer(0, 0, edit->width() - 1, edit->height() - 1);
    const Colour theme = SkinState().themeColour;
    // Hot shows only on an edge border, where it wins over focus; a plain border keeps its focused
    // or normal line.
    if (kind != kNoBorder && hot && kind == kEdgeBorder) {
      Stroke(p, outer, QColorOf(kWhite, look.hotOuterWhiteAlpha));
      Stroke(p, outer, QColorOf(theme, look.hotOuterThemeAlpha));
      const int in = look.hotInnerInset;
      Stroke(p, outer.adjusted(in, in, -in, -in), QColorOf(theme, look.hotInnerThemeAlpha));
    } else if (kind != kNoBorder) {
      Stroke(p, outer,
             focused ? QColorOf(theme, look.focusedThemeAlpha)
                     : QColorOf(kBlack, look.normalBlackAlpha));
    }
  }
  PublishKeyedImage(edit, image);
  return image;
}

QImage KeptEditFrame(KeptPicture& kept, const QWidget* edit, bool focused, bool hot,
                     const EditLook& look) {
  PictureKey inputs;
  AddBackdropInputs(inputs, edit, edit->rect());
  const SkinEngineState& state = SkinState();
  // Whatever PaintEditFrame reads besides the backdrop must be in this key, or a stale frame is
  // reused. The look enters by its address, so changing its figures in place would go unnoticed.
  inputs << FrameRing(edit) << BorderKind(edit) << focused << hot << state.skinCtlColours
         << state.veilAlpha << state.themeColour << quint64(quintptr(&look));
  if (const QImage* frame = kept.find(inputs)) {
    PublishKeyedImage(edit, *frame);
    return *frame;
  }
  return kept.keep(inputs, PaintEditFrame(edit, focused, hot, look));
}

QImage PaintEditBackground(const QWidget* edit) {
  return VeiledBackground(edit);
}

}  // namespace tarvelo
