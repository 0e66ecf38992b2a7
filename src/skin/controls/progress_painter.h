#pragma once

#include <QImage>
#include <QWidget>

#include "skin/controls/progress_look.h"

namespace tarvelo {

// What PaintProgress reads of the control: its position and range.
struct ProgressState {
  int position = 0;
  int low = 0;
  int high = 100;
  bool vertical = false;
};

// PaintProgress: the frame, the track and the bar for the position over the control's backdrop;
// publishes the picture into CompositeBuffer and returns it for the caller to show.
QImage PaintProgress(const QWidget* control, const ProgressState& state, const ProgressLook& look);

}  // namespace tarvelo
