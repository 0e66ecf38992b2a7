/*
 * Maps a point of the client area to what a left press there does to the window, and that zone to
 * the edges and the cursor it stands for. FrameZoneAt decides by the order of its checks, because
 * the drag strip and the resize borders overlap. The functions keep no state of their own; they
 * read the border width from the engine state and the rest from the record and the look.
 */
#include "skin/frame/frame_zones.h"

#include "skin/core/skin_state.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

namespace {

bool InDragStrip(const SkinWindowRecord& record, QSize client, int x, int y,
                 const FrameLook& look) {
  return x >= look.dragZoneMin && x < client.width() - SkinState().borderWidth &&
         y >= look.dragZoneMin && y <= record.captionHeight;
}

FrameZone ResizeZoneAt(QSize client, int x, int y, const FrameLook& look) {
  const int w = client.width();
  const int h = client.height();
  const int edge = SkinState().borderWidth;
  // The edge spans meet the corners without gap or overlap: in a window 200 wide the top edge
  // covers x 11 to 189, the left corner ends at 10 and the right one starts at 190.
  const bool alongSide = y >= look.resizeEdgeInset && y < h - look.resizeEdgeEnd;
  const bool alongTopOrBottom = x >= look.resizeEdgeInset && x < w - look.resizeEdgeEnd;
  const bool nearLeft = x <= look.resizeCorner;
  const bool nearRight = x >= w - look.resizeCorner;
  const bool nearTop = y <= look.resizeCorner;
  const bool nearBottom = y >= h - look.resizeCorner;
  if (x <= edge && alongSide) return FrameZone::kLeft;
  if (x >= w - edge && alongSide) return FrameZone::kRight;
  if (y <= edge && alongTopOrBottom) return FrameZone::kTop;
  if (y >= h - edge && alongTopOrBottom) return FrameZone::kBottom;
  if (nearLeft && nearTop) return FrameZone::kTopLeft;
  if (nearRight && nearTop) return FrameZone::kTopRight;
  if (nearLeft && nearBottom) return FrameZone::kBottomLeft;
  if (nearRight && nearBottom) return FrameZone::kBottomRight;
  return FrameZone::kNone;
}

}  // namespace

FrameZone FrameZoneAt(const SkinWindowRecord& record, QSize client, int x, int y,
                      const FrameLook& look) {
  if (!record.captionOn || InPressButtonBox(record, x, y, look)) return FrameZone::kNone;
  // Tested before resizing, so (5, 5) drags although it lies within the ten-pixel corner; at the
  // top, only points with x or y below 4, or within the right border, can resize.
  if (InDragStrip(record, client, x, y, look)) return FrameZone::kDrag;
  if (!record.sizable) return FrameZone::kNone;
  const FrameZone resize = ResizeZoneAt(client, x, y, look);
  if (resize != FrameZone::kNone) return resize;
  // Catches caption points between strip and border: with a border of 2, x = 3 at y = 15 is in
  // neither and still drags. A window that is not sizable has already returned kNone there.
  return y <= record.captionHeight ? FrameZone::kDrag : FrameZone::kNone;
}

bool IsResizeZone(FrameZone zone) {
  // Works by exclusion, so a zone added to the enum counts as a resize zone unless it is named
  // here.
  return zone != FrameZone::kNone && zone != FrameZone::kDrag;
}

Qt::Edges ResizeEdges(FrameZone zone) {
  switch (zone) {
    case FrameZone::kLeft:
      return Qt::LeftEdge;
    case FrameZone::kRight:
      return Qt::RightEdge;
    case FrameZone::kTop:
      return Qt::TopEdge;
    case FrameZone::kBottom:
      return Qt::BottomEdge;
    case FrameZone::kTopLeft:
      return Qt::TopEdge | Qt::LeftEdge;
    case FrameZone::kTopRight:
      return Qt::TopEdge | Qt::RightEdge;
    case FrameZone::kBottomLeft:
      return Qt::BottomEdge | Qt::LeftEdge;
    case FrameZone::kBottomRight:
      return Qt::BottomEdge | Qt::RightEdge;
    case FrameZone::kNone:
    case FrameZone::kDrag:
      break;
  }
  return {};
}

Qt::CursorShape ZoneCursor(FrameZone zone) {
  switch (zone) {
    case FrameZone::kLeft:
    case FrameZone::kRight:
      return Qt::SizeHorCursor;
    case FrameZone::kTop:
    case FrameZone::kBottom:
      return Qt::SizeVerCursor;
    case FrameZone::kTopLeft:
    case FrameZone::kBottomRight:
      return Qt::SizeFDiagCursor;
    case FrameZone::kTopRight:
    case FrameZone::kBottomLeft:
      return Qt::SizeBDiagCursor;
    case FrameZone::kNone:
    case FrameZone::kDrag:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace tarvelo
