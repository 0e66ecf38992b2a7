#include "skin/frame/caption_layout.h"

#include <cmath>

#include "skin/core/skin_state.h"
#include "skin/frame/frame_look.h"

namespace tarvelo {

namespace look = frame_look;

namespace {

bool IsClose(const CaptionButton& button) {
  return button.kind == CaptionButtonKind::kClose;
}

}  // namespace

int CaptionButtonBoxWidth(const OneBasedList<CaptionButton>& buttons) {
  int width = 0;
  for (const CaptionButton& button : buttons) width += button.width;
  return width + (buttons.size() - 1) * look::kButtonGap + look::kButtonBoxSpare;
}

void LayoutCaptionButtons(SkinWindowRecord& record, int clientWidth) {
  record.buttonBoxLeft = clientWidth - record.buttonBoxWidth + look::kButtonBoxInset;
  record.buttonBoxHeight = look::kButtonBoxHeight;
  for (int i = 1; i <= record.captionButtons.size(); ++i) {
    CaptionButton& button = *record.captionButtons.at(i);
    button.rect =
        QRectF(record.buttonBoxLeft + look::kButtonOffsetX + look::kButtonPitch * (i - 1),
               record.buttonBoxTop + look::kButtonOffsetY,
               IsClose(button) ? look::kCloseHitWidth : look::kButtonHitWidth, look::kButtonHeight);
  }
}

void LayoutCaptionButtons(SkinWindowRecord& record) {
  if (record.window == nullptr) return;
  LayoutCaptionButtons(record, record.window->width());
}

int CaptionButtonAt(const SkinWindowRecord& record, int x, int y) {
  if (x < record.buttonBoxLeft || y < record.buttonBoxTop ||
      y > record.buttonBoxTop + record.buttonBoxHeight) {
    return 0;
  }
  for (int i = 1; i <= record.captionButtons.size(); ++i) {
    const QRectF& r = record.captionButtons.at(i)->rect;
    if (x - r.left() > look::kHitTolerance && r.right() - x > look::kHitTolerance &&
        y - r.top() > look::kHitTolerance && r.bottom() - y > look::kHitTolerance) {
      return i;
    }
  }
  return 0;
}

bool InButtonBox(const SkinWindowRecord& record, int x, int y) {
  return x >= record.buttonBoxLeft - 2 && x <= record.buttonBoxLeft + record.buttonBoxWidth &&
         y >= 0 && y <= record.buttonBoxHeight;
}

bool InPressButtonBox(const SkinWindowRecord& record, int x, int y) {
  return x >= record.buttonBoxLeft && x <= record.buttonBoxLeft + record.buttonBoxWidth &&
         y >= look::kPressBoxTop && y <= record.buttonBoxHeight;
}

QRect CaptionButtonDrawRect(const SkinWindowRecord& record, int button) {
  const CaptionButton* b = record.captionButtons.at(button);
  if (b == nullptr) return {};
  return QRect(static_cast<int>(std::floor(b->rect.x())) - 1,
               record.buttonBoxTop + look::kButtonOffsetY, b->width, b->height);
}

QRect CaptionIconRect() {
  const int border = SkinState().borderWidth;
  return QRect(border + look::kIconOffsetX, border + look::kIconOffsetY, look::kIconSize,
               look::kIconSize);
}

QRect CaptionTextBox(const SkinWindowRecord& record, int clientWidth) {
  const int border = SkinState().borderWidth;
  return QRect(border + look::kTextOffsetX, border + look::kTextOffsetY,
               clientWidth - record.buttonBoxWidth - look::kTextBoxSlack - 2 * border,
               look::kTextBoxHeight);
}

}  // namespace tarvelo
