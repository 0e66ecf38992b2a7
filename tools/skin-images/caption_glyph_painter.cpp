#include <QPainter>
#include <QPainterPath>

#include "painters.h"
#include "soft_shadow.h"

namespace tarvelo::skin_images {
namespace {

// Look of the caption glyphs: a white symbol over a soft dark shadow, on transparent ground.
struct CaptionGlyphLook {
  QColor symbol{255, 255, 255};
  QColor shadow{0, 0, 0, 170};
  int shadowBlur = 1;
  QPoint shadowOffset{1, 1};
  qreal stroke = 1.8;  // line width of the drawn (not filled) symbols
};
const CaptionGlyphLook kLook;

// The rectilinear symbols sit on whole pixels so that they stay crisp at this size.
void Bar(QPainter& p, int x, int y, int w, int h) {
  p.fillRect(QRect(x, y, w, h), kLook.symbol);
}

// An outlined window with a thick top edge, as caption symbols draw windows.
void WindowOutline(QPainter& p, const QRect& box) {
  Bar(p, box.left(), box.top(), box.width(), 2);
  Bar(p, box.left(), box.top(), 1, box.height());
  Bar(p, box.right(), box.top(), 1, box.height());
  Bar(p, box.left(), box.bottom(), box.width(), 1);
}

void PaintMinimize(QPainter& p, QPoint c) {
  Bar(p, c.x() - 4, c.y() + 2, 9, 2);
}

void PaintMaximize(QPainter& p, QPoint c) {
  WindowOutline(p, QRect(c.x() - 4, c.y() - 4, 9, 8));
}

void PaintRestore(QPainter& p, QPoint c) {
  // The back window shows only where the front one does not cover it.
  const QRect back(c.x() - 2, c.y() - 5, 8, 7);
  const QRect front(c.x() - 5, c.y() - 2, 8, 7);
  Bar(p, back.left(), back.top(), back.width(), 2);
  Bar(p, back.left(), back.top(), 1, front.top() - back.top());
  Bar(p, back.right(), back.top(), 1, back.height());
  Bar(p, front.right() + 1, back.bottom(), back.right() - front.right(), 1);
  WindowOutline(p, front);
}

void PaintClose(QPainter& p, QPointF c) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kLook.symbol, kLook.stroke + 0.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - 4, c.y() - 4), QPointF(c.x() + 4, c.y() + 4));
  p.drawLine(QPointF(c.x() + 4, c.y() - 4), QPointF(c.x() - 4, c.y() + 4));
}

void PaintHelp(QPainter& p, QPointF c) {
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hook;
  // Qt's angles run counter-clockwise: from the left, over the top, down to the right side.
  const QRectF bowl(c.x() - 3, c.y() - 6, 6, 6);
  hook.arcMoveTo(bowl, 160);
  hook.arcTo(bowl, 160, -230);
  hook.quadTo(QPointF(c.x(), c.y() + 0.5), QPointF(c.x(), c.y() + 2));
  p.setPen(QPen(kLook.symbol, kLook.stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(kLook.symbol);
  p.drawEllipse(QPointF(c.x(), c.y() + 4.6), 1.1, 1.1);
}

void PaintMainMenu(QPainter& p, QPoint c) {
  for (int row = -1; row <= 1; ++row) Bar(p, c.x() - 4, c.y() - 1 + row * 4, 9, 2);
}

}  // namespace

QImage PaintCaptionGlyph(EmbeddedImage glyph, int width, int height) {
  QImage symbol = TransparentCanvas(width, height);
  {
    QPainter p(&symbol);
    const QPoint centre(width / 2, height / 2);
    switch (glyph) {
      case EmbeddedImage::kHelpGlyph:
        PaintHelp(p, centre);
        break;
      case EmbeddedImage::kMainMenuGlyph:
        PaintMainMenu(p, centre);
        break;
      case EmbeddedImage::kMinimizeGlyph:
        PaintMinimize(p, centre);
        break;
      case EmbeddedImage::kMaximizeGlyph:
        PaintMaximize(p, centre);
        break;
      case EmbeddedImage::kRestoreGlyph:
        PaintRestore(p, centre);
        break;
      case EmbeddedImage::kCloseGlyph:
        PaintClose(p, centre);
        break;
      default:
        Q_UNREACHABLE();
    }
  }
  QImage glyphImage = SoftShadow(symbol, kLook.shadow, kLook.shadowBlur);
  glyphImage = [&] {
    QImage moved = TransparentCanvas(width, height);
    QPainter p(&moved);
    p.drawImage(kLook.shadowOffset, glyphImage);
    p.drawImage(0, 0, symbol);
    return moved;
  }();
  return glyphImage;
}

}  // namespace tarvelo::skin_images
