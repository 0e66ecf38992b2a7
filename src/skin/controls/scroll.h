#pragma once

// The scroll overlays: a small child window of the control's parent laid exactly over each real
// scroll bar of an edit or list, painted with the skin's look, with no input of its own (the
// mouse reaches the real bar beneath). The control's record keeps the overlays and, for each,
// the part rectangles of its latest paint for hit testing.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tarvelo {

enum ScrollPart : int {
  kPartNone = 0,
  kPartThumb = 1,
  kPartFirstArrow = 3,   // up or left
  kPartSecondArrow = 4,  // down or right
};

// A rectangle as (left, top, right, bottom), every bound inclusive in hit tests.
struct PartRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool contains(QPoint p) const {
    return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
  }
  bool operator==(const PartRect&) const = default;
};

// In overlay coordinates, rewritten by every paint.
struct ScrollParts {
  PartRect firstArrow;
  PartRect secondArrow;
  PartRect thumb;
};

// What the platform reports of a real scroll bar (GetScrollBarInfo): its rectangle in the
// control's parent (empty while the bar is not shown), the length of a line button, the thumb's
// ends from the bar's start, and whether the bar is unavailable (disabled, nothing to scroll).
struct ScrollBarInfo {
  QRect rect;
  int lineButton = 0;
  int thumbTop = 0;
  int thumbBottom = 0;
  bool unavailable = true;
};
ScrollBarInfo ReadScrollBarInfo(const QWidget* control, Qt::Orientation orientation);

// Gives the control's real scroll bars the platform's thickness and has `filter` watch them
// (mouse over a bar, presses, showing and hiding) beside the control itself.
void WatchScrollBars(QWidget* control, QObject* filter);

// Makes the overlay of one of the control's scroll bars: over the bar when `visible`, else a
// hidden 10 x 10 window at (0, 0). `parts` are the record's part rectangles for that direction.
QWidget* CreateScrollOverlay(QWidget* control, Qt::Orientation orientation, bool visible,
                             ScrollParts& parts);
// Moves an overlay to its scroll bar's current rectangle.
void MoveScrollOverlay(QWidget* overlay);
// Repaints an overlay with one part hot (PaintVerticalOverlay / PaintHorizontalOverlay); a null
// overlay is skipped.
void PaintScrollOverlay(QWidget* overlay, int hotPart = kPartNone);
// The part under a point in screen coordinates, from the overlay's latest paint.
int HitTestScrollOverlay(const QWidget* overlay, const ScrollParts& parts, QPoint globalPoint);

}  // namespace tarvelo
