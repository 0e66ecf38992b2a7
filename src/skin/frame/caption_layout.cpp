/*
 * Computes the caption's geometry from the FrameLook measures, the record's button box and the
 * shared border width. LayoutCaptionButtons must run before the hit tests and
 * CaptionButtonDrawRect, as they read the box and button rectangles it stores in the record. It in
 * turn needs buttonBoxWidth to be set already.
 */
#include "skin/frame/caption_layout.h"

#include <cmath>

#include "skin/core/skin_state.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

namespace {

bool IsClose(const CaptionButton& button) {
  return button.kind == CaptionButtonKind::kClose;
}

}  // namespace

int CaptionButtonBoxWidth(const OneBasedList<CaptionButton>& buttons, const FrameLook& look) {
  int width = 0;
  for (const CaptionButton& button : buttons) width += button.width;
  // There is one gap fewer than there are buttons: widths 30, 30 and 40 with a gap of 1 and a
  // spare of 5 make 100 + 2 + 5 = 107.
  return width + (buttons.size() - 1) * look.buttonGap + look.buttonBoxSpare;
}

void LayoutCaptionButtons(SkinWindowRecord& record, int clientWidth, const FrameLook& look) {
  // With a client width of 800, a box width of 107 and an inset of 2, the box starts at 695.
  record.buttonBoxLeft = clientWidth - record.buttonBoxWidth + look.buttonBoxInset;
  record.buttonBoxHeight = look.buttonBoxHeight;
  for (int i = 1; i <= record.captionButtons.size(); ++i) {
    CaptionButton& button = *record.captionButtons.at(i);
    // Buttons start at a fixed pitch whatever their own width, with index 1 leftmost; only the hit
    // width differs for the close button.
    button.rect =
        QRectF(record.buttonBoxLeft + look.buttonOffsetX + look.buttonPitch * (i - 1),
               record.buttonBoxTop + look.buttonOffsetY,
               IsClose(button) ? look.closeHitWidth : look.buttonHitWidth, look.buttonHeight);
  }
}

void LayoutCaptionButtons(SkinWindowRecord& record) {
  if (record.window == nullptr) return;
  LayoutCaptionButtons(record, record.window->width(), kFrameLook);
}

int CaptionButtonAt(const SkinWindowRecord& record, int x, int y, const FrameLook& look) {
  if (x < record.buttonBoxLeft || y < record.buttonBoxTop ||
      y > record.buttonBoxTop + record.buttonBoxHeight) {
    return 0;
  }
  for (int i = 1; i <= record.captionButtons.size(); ++i) {
    const QRectF& r = record.captionButtons.at(i)->rect;
    // The comparisons are strict, so edges never count. For a button from 100 to 130 and a
    // tolerance of 1, x hits from 102 to 128.
    if (x - r.left() > look.hitTolerance && r.right() - x > look.hitTolerance &&
        y - r.top() > look.hitTolerance && r.bottom() - y > look.hitTolerance) {
      return i;
    }
  }
  return 0;
}

bool InButtonBox(const SkinWindowRecord& record, int x, int y) {
  return x >= record.buttonBoxLeft - 2 && x <= record.buttonBoxLeft + record.buttonBoxWidth &&
         y >= 0 && y <= record.buttonBoxHeight;
}

bool InPressButtonBox(const SkinWindowRecord& record, int x, int y, const FrameLook& look) {
  return x >= record.buttonBoxLeft && x <= record.buttonBoxLeft + record.buttonBoxWidth &&
         y >= look.pressBoxTop && y <= record.buttonBoxHeight;
}

QRect CaptionButtonDrawRect(const SkinWindowRecord& record, int button, const FrameLook& look) {
  const CaptionButton* b = record.captionButtons.at(button);
  if (b == nullptr) return {};
  // The left edge is rounded down before the shift, so a hit rectangle at 700.5 is drawn from 699.
  // The size comes from the button's own width and height, not from the hit rectangle.
  return QRect(static_cast<int>(std::floor(b->rect.x())) - 1,
               record.buttonBoxTop + look.buttonOffsetY, b->width, b->height);
}

QRect CaptionIconRect(const FrameLook& look) {
  const int border = SkinState().borderWidth;
  return QRect(border + look.iconOffsetX, border + look.iconOffsetY, look.iconSize, look.iconSize);
}

QRect CaptionTextBox(const SkinWindowRecord& record, int clientWidth, const FrameLook& look) {
  const int border = SkinState().borderWidth;
  // The border is taken off on both sides: 800 wide with a box of 107, a slack of 40 and a border
  // of 3 leaves 647.
  return QRect(border + look.textOffsetX, border + look.textOffsetY,
               clientWidth - record.buttonBoxWidth - look.textBoxSlack - 2 * border,
               look.textBoxHeight);
}

}  // namespace tarvelo
