#pragma once

#include <QImage>
#include <QRect>
#include <QSlider>

#include "skin/controls/trackbar.h"
#include "skin/controls/trackbar_look.h"

namespace tarvelo {

// What PaintTrackbar reads of the control: position, maximum, and the channel and thumb
// rectangles in the control's own orientation.
struct TrackbarState {
  int position = 0;
  int maximum = 0;
  QRect channel;
  QRect thumb;
};
TrackbarState TrackbarStateOf(const QSlider* slider);

// PaintTrackbar: panel, channel, value line and knob over the control's backdrop; publishes the
// picture into CompositeBuffer and returns it.
QImage PaintTrackbar(const TrackbarSkinRecord& record, const QWidget* control,
                     const TrackbarState& state, const TrackbarLook& look);

}  // namespace tarvelo
