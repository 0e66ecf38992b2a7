/*
 * Builds the border ring of a list control as one picture, publishes it and returns it for the
 * caller to show. The backdrop is veiled in the ring first, the client area is then keyed out, and
 * the state's line is drawn last so that the keying cannot erase it.
 */
#include "skin/controls/list_painter.h"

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

}  // namespace

QImage PaintListFrame(const QWidget* control, bool hot, bool focused, const ListLook& look) {
  QImage image = CaptureControlBackdrop(control, control->rect());
  if (image.isNull()) return image;
  {
    QPainter p(&image);
    if (BorderKind(control) == kNoBorder) {
      ClearToKey(p, QRegion(image.rect()));
    } else {
      const SkinEngineState& state = SkinState();
      p.save();
      p.setClipRegion(FrameRing(control));
      if (state.skinCtlColours) {
        p.fillRect(image.rect(), VeilColour());
      } else {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(image.rect(), QColorOf(kWhite));
      }
      // Drops the ring clip and Source mode, so the line below can blend.
      p.restore();
      ClearToKey(p, QRegion(ClientRectInWindow(control)));
      const QRectF outer(0, 0, control->width() - 1, control->height() - 1);
      p.setBrush(Qt::NoBrush);
      // Hot with the focus ring switch on wins over focus; without the switch, hot and focused
      // look alike.
      if (hot && state.listFocusRing) {
        const int in = look.hotInset;
        p.setPen(QPen(QColorOf(state.themeColour, look.hotThemeAlpha), look.hotPenWidth));
        // At the default inset 1 and pen 2, a control 100 wide gets strokes over 0 to 2 and 98 to
        // 100, flush with its edges.
        p.drawRect(QRectF(in, in, control->width() - 2 * in, control->height() - 2 * in));
      } else if (hot || focused) {
        p.setPen(QPen(QColorOf(state.themeColour, look.focusedThemeAlpha), 1));
        p.drawRect(outer);
      } else {
        p.setPen(QPen(QColorOf(kBlack, look.normalBlackAlpha), 1));
        p.drawRect(outer);
      }
    }
  }
  PublishKeyedImage(control, image);
  return image;
}

}  // namespace tarvelo
