#pragma once

// What a press at a point of a skinned window does to the window: nothing, a caption drag, or a
// resize by one of the eight edges and corners; and the cursor that announces it.

#include <QSize>
#include <Qt>

#include "skin/core/skin_records.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

enum class FrameZone {
  kNone,
  kDrag,
  kLeft,
  kRight,
  kTop,
  kBottom,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
};

// The zone under (x, y) of a window of the given client size, in the order the frame checks them:
// the button box never drags, the drag strip of the caption wins over the corners, resizing only
// when sizable, and the rest of the caption drags.
FrameZone FrameZoneAt(const SkinWindowRecord& record, QSize client, int x, int y,
                      const FrameLook& look);

bool IsResizeZone(FrameZone zone);
// The window edges a resize zone moves; empty for the others.
Qt::Edges ResizeEdges(FrameZone zone);
// The cursor of a resize zone; the arrow for the others.
Qt::CursorShape ZoneCursor(FrameZone zone);

}  // namespace tarvelo
