/*
 * Composes a progress bar over its backdrop in the order frame, track, filled bar, then publishes
 * and returns the picture. The filled length is the position's share of the range, and both
 * gradients run across the bar's length.
 */
#include "skin/controls/progress_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

}  // namespace

QImage PaintProgress(const QWidget* control, const ProgressState& state, const ProgressLook& look) {
  const int w = control->width();
  const int h = control->height();
  QImage image = CaptureControlBackdrop(control, control->rect());
  if (image.isNull()) return image;
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const PixelCentreShift shift(p);
    p.strokePath(RoundedRect(0, 0, w - 1, h - 1, look.frameCorner),
                 QPen(QColorOf(kBlack, look.frameBlackAlpha), 1));
    const QPointF across = state.vertical ? QPointF(w - 1, 0) : QPointF(0, h - 1);
    p.fillPath(RoundedRect(1, 1, w - 2, h - 2, look.trackCorner),
               LinearGradient(QPointF(0, 0), across, QColorOf(kWhite, look.trackWhiteAlpha),
                              QColorOf(kBlack, look.trackBlackAlpha)));
    // An empty range shows the track alone.
    if (state.high != state.low) {
      // The cast avoids integer division: position 50 in 0 to 200 gives 0.25, and a width of 120
      // gives c = 30, drawn 27 wide after barCut.
      const double fraction =
          static_cast<double>(state.position - state.low) / (state.high - state.low);
      int a = 0;
      int b = h;
      int c = w;
      QPointF from(0, 0);
      QPointF to(0, h - 1);
      // A vertical bar grows from the bottom: at 0.25 of height 100, b is 25 and a is 75, so the
      // fill starts at y 76 and is 22 high.
      if (state.vertical) {
        b = static_cast<int>(std::trunc(fraction * h));
        a = static_cast<int>(std::trunc(h - fraction * h));
        from = QPointF(0, a);
        to = QPointF(w - 1, a);
      } else {
        c = static_cast<int>(std::trunc(fraction * w));
      }
      // At the low end the length is 0 and the track stays empty.
      if ((state.vertical ? b : c) > 0) {
        const Colour theme = SkinState().themeColour;
        const QPainterPath bar = RoundedRect(look.barInset, a + look.barInset, c - look.barCut,
                                             b - look.barCut, look.barCorner);
        p.fillPath(bar, LinearGradient(from, to, QColorOf(kWhite, look.barWhiteAlpha),
                                       QColorOf(theme, look.barThemeAlpha)));
        p.strokePath(bar, QPen(QColorOf(theme, look.barLineThemeAlpha), 1));
      }
    }
  }
  // Reached after the block has closed the painter on the image.
  PublishControlImage(control, image);
  return image;
}

}  // namespace tarvelo
