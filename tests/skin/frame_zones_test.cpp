/*
 * Checks how a point in a framed window is sorted into the drag strip, a resize border or neither,
 * and how a zone maps to window edges and a cursor. The first three tests build a record for a
 * window with one Close button, change one field of it and ask FrameZoneAt about single points.
 * The last test needs no record: it hands zones straight to ResizeEdges and ZoneCursor.
 */
#include <gtest/gtest.h>

#include "frame_test_fixture.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/frame_zones.h"

namespace tarvelo {
namespace {

using Z = FrameZone;
constexpr QSize kClient(400, 300);  // a Close button only: its box spans x 360..401, y 3..22

struct ZoneCase {
  int x;
  int y;
  FrameZone sizable;
  FrameZone fixed;  // the same window installed with sizable off
};

// Several points lie on either side of a limit, so a shift of one pixel fails. At x 100, y 3 is
// the top border, 4 to 25 the drag strip and 26 nothing; at x 2, y 289 is the left border and 290
// already the bottom-left corner.
TEST(FrameZones, PressesOnTheFrame) {
  const ZoneCase cases[] = {
      {100, 4, Z::kDrag, Z::kDrag},
      {100, 25, Z::kDrag, Z::kDrag},
      {5, 5, Z::kDrag, Z::kDrag},     // the drag strip wins over the corner
      {100, 26, Z::kNone, Z::kNone},  // below the caption
      {200, 150, Z::kNone, Z::kNone},
      {100, 3, Z::kTop, Z::kNone},
      {2, 50, Z::kLeft, Z::kNone},
      {2, 10, Z::kTopLeft, Z::kNone},
      {2, 20, Z::kLeft, Z::kNone},
      {397, 50, Z::kRight, Z::kNone},
      {359, 20, Z::kDrag, Z::kDrag},
      {398, 2, Z::kTopRight, Z::kNone},
      {200, 297, Z::kBottom, Z::kNone},
      {5, 295, Z::kBottomLeft, Z::kNone},
      {395, 295, Z::kBottomRight, Z::kNone},
      {2, 289, Z::kLeft, Z::kNone},
      {2, 290, Z::kBottomLeft, Z::kNone},
      {370, 5, Z::kNone, Z::kNone},   // on the Close button
      {365, 20, Z::kNone, Z::kNone},  // in the button box, beside the button
  };
  SkinWindowRecord record = RecordWithButtons({kClose}, kClient.width());
  for (const ZoneCase& c : cases) {
    // One record serves both runs, so the flag has to be set again for each point. Without it the
    // resize zones become kNone while the drag strip stays.
    record.sizable = true;
    EXPECT_EQ(FrameZoneAt(record, kClient, c.x, c.y, kFrameLook), c.sizable) << c.x << "," << c.y;
    record.sizable = false;
    EXPECT_EQ(FrameZoneAt(record, kClient, c.x, c.y, kFrameLook), c.fixed) << c.x << "," << c.y;
  }
}

TEST(FrameZones, TheDragStripFollowsTheCaptionHeight) {
  SkinWindowRecord record = RecordWithButtons({kClose}, kClient.width());
  // The strip's last row equals captionHeight: 40 still drags and 41 does not.
  record.captionHeight = 40;
  EXPECT_EQ(FrameZoneAt(record, kClient, 100, 40, kFrameLook), Z::kDrag);
  EXPECT_EQ(FrameZoneAt(record, kClient, 100, 41, kFrameLook), Z::kNone);
}

TEST(FrameZones, AWindowWithoutCaptionHasNoZones) {
  SkinWindowRecord record = RecordWithButtons({kClose}, kClient.width());
  record.captionOn = false;
  EXPECT_EQ(FrameZoneAt(record, kClient, 100, 10, kFrameLook), Z::kNone);
  EXPECT_EQ(FrameZoneAt(record, kClient, 2, 50, kFrameLook), Z::kNone);
}

TEST(FrameZones, CornersResizeDiagonally) {
  struct CornerCase {
    FrameZone zone;
    Qt::Edges edges;
    Qt::CursorShape cursor;
  };
  const CornerCase cases[] = {
      {Z::kTopLeft, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
      {Z::kBottomRight, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
      {Z::kTopRight, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
      {Z::kBottomLeft, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
      {Z::kDrag, Qt::Edges(), Qt::ArrowCursor},
  };
  for (const CornerCase& c : cases) {
    EXPECT_EQ(ResizeEdges(c.zone), c.edges);
    EXPECT_EQ(ZoneCursor(c.zone), c.cursor);
  }
}

}  // namespace
}  // namespace tarvelo
