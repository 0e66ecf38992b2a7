/*
 * Draws a slider's picture in layers over the captured backdrop, each layer covering the one
 * before. TrackbarStateOf asks the slider's style for the groove and handle rectangles, and
 * PaintTrackbar places channel, value line and knob by them, while the record supplies
 * orientation, tick mode and hover. The finished image is published and also returned for the
 * caller to put on the widget.
 */
#include "skin/controls/trackbar_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/path_gradient.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

QPainterPath Rounded(const QRectF& r, qreal corner) {
  QPainterPath path;
  RoundedRectPath(path, r.x(), r.y(), r.width(), r.height(), corner);
  return path;
}

// QSlider keeps its style option to itself; this is the one it would paint with.
QStyleOptionSlider StyleOptionOf(const QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = slider->orientation();
  option.maximum = slider->maximum();
  option.minimum = slider->minimum();
  option.tickPosition = slider->tickPosition();
  option.tickInterval = slider->tickInterval();
  // Right-to-left layout is folded into upsideDown, so direction is read here and only then set to
  // left-to-right; the other order would lose it. A horizontal, uninverted slider in a
  // right-to-left layout gives false != true, so it is upside down. An uninverted vertical one is
  // too, which puts its maximum at the top.
  option.upsideDown = slider->orientation() == Qt::Horizontal
                          ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
                          : !slider->invertedAppearance();
  option.direction = Qt::LeftToRight;
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  if (slider->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

}  // namespace

TrackbarState TrackbarStateOf(const QSlider* slider) {
  const QStyleOptionSlider option = StyleOptionOf(slider);
  const QStyle* style = slider->style();
  return {slider->value(), slider->maximum(),
          style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider),
          style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)};
}

QImage PaintTrackbar(const TrackbarSkinRecord& record, const QWidget* control,
                     const TrackbarState& state, const TrackbarLook& look) {
  const int w = control->width();
  const int h = control->height();
  QImage image = CaptureControlBackdrop(control, control->rect());
  if (image.isNull()) return image;
  const Colour theme = SkinState().themeColour;
  const bool vertical = record.vertical;
  const bool atMaximum = state.position == state.maximum;
  {
    // The painter has its own block so that it has ended before the image is published and
    // returned.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const PixelCentreShift shift(p);
    if (SkinState().trackbarSwitch) {
      // The 1-wide pen is centred on pixel centres, hence the size less one: at width 100 the
      // outline runs from 0 to 99 and stays inside.
      p.strokePath(Rounded(QRectF(0, 0, w - 1, h - 1), look.panelCorner),
                   QPen(QColorOf(kBlack, look.panelBlackAlpha), 1));
      p.fillPath(Rounded(QRectF(1, 1, w - 2, h - 2), look.panelFillCorner),
                 LinearGradient(QPointF(0, 0), vertical ? QPointF(w - 1, 0) : QPointF(0, h - 1),
                                QColorOf(kWhite, look.panelWhiteAlpha),
                                QColorOf(kBlack, look.panelShadeAlpha)));
    }

    // Qt reports the groove in the slider's own orientation: no swap is needed.
    QRectF channel = state.channel;
    if (record.selectionRange) {
      const qreal thickness = look.selectionChannelThickness;
      if (vertical) {
        channel =
            QRectF(channel.center().x() - thickness / 2, channel.y(), thickness, channel.height());
      } else {
        // A channel at y 5 and 10 high has its centre at 10, so the 4-thick one starts at y 8.
        channel =
            QRectF(channel.x(), channel.center().y() - thickness / 2, channel.width(), thickness);
      }
    }
    // The gradient runs across the channel's thickness, not along it. Since channel is a QRectF,
    // right() is x + width, one more than QRect::right() would give.
    const QPointF acrossEnd =
        vertical ? QPointF(channel.right(), channel.y()) : QPointF(channel.x(), channel.bottom());
    p.fillPath(
        Rounded(channel, look.channelCorner),
        LinearGradient(channel.topLeft(), acrossEnd, QColorOf(kBlack, look.channelBlackAlpha),
                       QColorOf(kBlack, look.channelShadeAlpha)));

    const qreal start = (vertical ? channel.y() : channel.x()) + 1;
    const qreal cross = vertical ? channel.x() : channel.y();
    const int leading = vertical ? state.thumb.y() : state.thumb.x();
    // With a horizontal channel at x 0 and the thumb at 40, start is 1 and length 38, so the line
    // ends at 39; at the maximum it ends at 49.
    const qreal length = leading - 1 - start + (atMaximum ? look.valueLineAtMaximum : 0);
    const QRectF line =
        vertical ? QRectF(cross + 1, start, 1, length) : QRectF(start, cross + 1, length, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColorOf(theme, look.valueLineThemeAlpha), 1));
    p.drawRect(line);

    // base places only the big knob. With bottom or no ticks it is cross - 4, which centres the
    // 11-wide knob at cross + 1.5, the same as the small knob (cross - 1.5 plus half of 6) and the
    // value line.
    qreal base = cross - look.knobCrossLift;
    if (record.tickMode == kTicksTop) base += look.knobTopTicksShift;
    if (record.tickMode == kTicksBoth) base += look.knobBothTicksShift;
    QRectF knob;
    if (record.hot) {
      knob = vertical ? QRectF(base, leading, look.hotKnob, look.hotKnob)
                      : QRectF(leading, base, look.hotKnob, look.hotKnob);
    } else {
      const qreal along = leading + (atMaximum ? look.knobAtMaximum : 0);
      const qreal at = cross - look.knobCrossOffset;
      knob = vertical ? QRectF(at, along, look.knob, look.knob)
                      : QRectF(along, at, look.knob, look.knob);
    }
    QPainterPath ellipse;
    ellipse.addEllipse(knob);
    // White goes down first, so that the faint gloss and shade tint the disc and not the channel.
    p.fillPath(ellipse, QColorOf(kWhite));
    p.fillPath(ellipse,
               EllipsePathGradient(knob, knob.center(), QColorOf(kWhite, look.knobGlossAlpha),
                                   QColorOf(kBlack, look.knobShadeAlpha)));
    p.strokePath(ellipse, QPen(QColorOf(kBlack, look.knobLineAlpha), 1));
  }
  PublishControlImage(control, image);
  return image;
}

}  // namespace tarvelo
