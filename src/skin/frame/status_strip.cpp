/*
 * Places the status strip above the bottom border, divides it into segments and paints them.
 * Layout writes statusRect and one rectangle per segment into the record; drawing reads those
 * rectangles, so layout has to run first and again after a change of size.
 */
#include "skin/frame/status_strip.h"

#include <algorithm>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/window_frame.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {

void LayoutStatusStrip(SkinWindowRecord& record, QSize client) {
  const int border = SkinState().borderWidth;
  // For a 400 x 300 client with a border of 4 and a height of 20 this gives x 4, y 275, width 392.
  record.statusRect = QRect(border, client.height() - border - record.statusHeight - 1,
                            client.width() - 2 * border, record.statusHeight);
  if (record.statusSegments.empty()) record.statusSegments.push_back(StatusSegment{});
  int fixed = 0;
  int shared = 0;
  for (const StatusSegment& segment : record.statusSegments) {
    if (segment.width < 0) {
      ++shared;
    } else {
      fixed += segment.width;
    }
  }
  const int rest = std::max(0, record.statusRect.width() - fixed);
  record.statusSegmentRects.clear();
  int x = record.statusRect.left();
  for (const StatusSegment& segment : record.statusSegments) {
    // Dividing by shared is sound because a negative width here was counted above. With 392 pixels
    // and widths 100, -1, -1, the rest of 292 gives 146 each, starting at x 104 and 250. A
    // remainder of the division stays unused at the right.
    const int width = segment.width < 0 ? rest / shared : segment.width;
    record.statusSegmentRects.emplace_back(x, record.statusRect.top(), width,
                                           record.statusRect.height());
    x += width;
  }
}

void LayoutStatusStrip(SkinWindowRecord& record) {
  if (record.window == nullptr || record.statusHeight <= 0) return;
  LayoutStatusStrip(record, record.window->size());
}

void DrawStatusStrip(const SkinWindowRecord& record, QPainter& painter, const FrameLook& look) {
  const QFont font = SkinFont(record.statusFontFace, record.statusFontSize, 0);
  // The segment list may have changed since the last layout, so only segments that also have a
  // rectangle are drawn.
  const std::size_t count =
      std::min(record.statusSegments.size(), record.statusSegmentRects.size());
  for (std::size_t i = 0; i < count; ++i) {
    const StatusSegment& segment = record.statusSegments[i];
    const QRect& r = record.statusSegmentRects[i];
    {
      PixelCentreShift shift(painter);
      painter.fillRect(r, LinearGradient(r.topLeft(), QPointF(r.left(), r.top() + r.height()),
                                         QColorOf(0xFFFFFF, look.statusTopAlpha),
                                         QColorOf(0xFFFFFF, look.statusBottomAlpha)));
    }
    QRect textBox = r;
    const QImage icon = DecodeImage(segment.icon);
    if (!icon.isNull()) {
      const QPoint at(r.left() + look.statusIconInset, r.top() + (r.height() - icon.height()) / 2);
      painter.drawImage(at, icon);
      // Moves only the left side, so the text keeps the right limit of its segment. With r.left()
      // at 4 and an icon 16 wide, the icon sits at 6 and the text starts at 24.
      textBox.setLeft(at.x() + icon.width() + look.statusIconInset);
    }
    DrawSkinText(painter, segment.text, textBox, font, QColorOf(segment.textColour),
                 {TextAlign::kNear, TextAlign::kCentre, kTextSingleLine});
  }
}

}  // namespace tarvelo
