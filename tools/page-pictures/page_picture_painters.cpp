/*
 * Draws one picture per call: PaintPagePicture makes a transparent image at the catalogue size,
 * switches on smoothing and hands the painter to the routine chosen by the picture's id. The
 * scenes are laid out in fixed pixel coordinates, with a few edges stretched to the given size, so
 * a change of catalogue size does not rescale them. Later shapes cover earlier ones, which makes
 * the order of the calls part of the drawing. Pen, brush and font stay set on the shared painter
 * from one step to the next, so a step has to set what it relies on.
 */
#include "page_picture_painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tarvelo::page_pictures {
namespace {

// The face the program's Chinese texts use; the build falls back to any face it has.
QFont PictureFont(int pixelSize, bool bold = false) {
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  // A size in pixels, not points, keeps the text in proportion to the fixed coordinates whatever
  // the resolution of the device.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Leaves its own font and pen on the painter, so a caller that outlines a shape afterwards must
// set its pen again.
void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
               const QColor& colour, bool bold = false) {
  painter.setFont(PictureFont(pixelSize, bold));
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, text);
}

// Draws the line twice: grey and two pixels wider, then white on top, which leaves a grey kerb of
// one pixel on both sides. A road of width 16 is an 18 pixel grey band under a 16 pixel white one.
// Where two roads cross, the kerbs of the later one run over the earlier.
void DrawRoad(QPainter& painter, const QLineF& line, qreal width) {
  painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), width + 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
  painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
}

// A street map: two main roads, a river, a park, the metro exit and the walk to the shop, which
// ends under the marker the contact window lays at (400, 93).
void PaintRouteMap(QPainter& painter, const QSize& size) {
  painter.fillRect(QRect(QPoint(), size), QColor(0xF4, 0xF0, 0xE6));
  painter.fillRect(QRect(30, 150, 150, 90), QColor(0xC8, 0xE6, 0xC0));
  DrawLabel(painter, QRectF(30, 150, 150, 90), QStringLiteral("体育公园"), 14,
            QColor(0x3C, 0x78, 0x3C));
  QPainterPath river(QPointF(0, 30));
  river.cubicTo(200, 10, 450, 60, size.width(), 20);
  painter.setPen(QPen(QColor(0x9C, 0xC8, 0xEC), 14));
  // No brush has been set on the painter yet, so the open curve is only stroked. With a brush set,
  // the area between the curve and its chord would be filled too.
  painter.drawPath(river);
  DrawRoad(painter, QLineF(0, 120, size.width(), 120), 16);
  DrawRoad(painter, QLineF(250, 40, 250, size.height()), 14);
  DrawRoad(painter, QLineF(560, 40, 560, size.height()), 10);
  DrawLabel(painter, QRectF(60, 100, 160, 40), QStringLiteral("天河路"), 12,
            QColor(0x55, 0x55, 0x55));
  DrawLabel(painter, QRectF(600, 100, 140, 40), QStringLiteral("石牌西路"), 12,
            QColor(0x55, 0x55, 0x55));
  // The metro exit and the walk from it.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1E, 0x6E, 0xC8));
  painter.drawEllipse(QPointF(250, 190), 13, 13);
  // The box is the square around the disc: 250 - 13 = 237 and 190 - 13 = 177, with sides of 26, so
  // the letter sits in its centre.
  DrawLabel(painter, QRectF(237, 177, 26, 26), QStringLiteral("M"), 14, Qt::white, true);
  DrawLabel(painter, QRectF(270, 180, 140, 24), QStringLiteral("岗顶站 B 出口"), 13,
            QColor(0x1E, 0x6E, 0xC8));
  painter.setPen(QPen(QColor(0xE0, 0x30, 0x30), 3, Qt::DashLine));
  // The disc left a blue brush behind. A polyline is not filled, but the drawRect around the shop
  // below would paint that blue over the shop's block.
  painter.setBrush(Qt::NoBrush);
  // The walk starts at the top of the disc (190 - 13 = 177), follows the lower edge of the main
  // road (120 + 16 / 2 = 128) and turns up at x = 416, the middle of the shop's block (380 + 72 /
  // 2).
  painter.drawPolyline(
      QPolygonF({QPointF(250, 177), QPointF(250, 128), QPointF(416, 128), QPointF(416, 118)}));
  painter.fillRect(QRect(380, 60, 72, 40), QColor(0xF8, 0xD8, 0xA8));
  painter.setPen(QColor(0xC0, 0x80, 0x30));
  painter.drawRect(QRect(380, 60, 72, 40));
  DrawLabel(painter, QRectF(380, 40, 72, 20), QStringLiteral("电脑城"), 12,
            QColor(0x80, 0x50, 0x10), true);
}

// The outline is two mirrored curves, from the tip at the bottom centre up to the top and back
// down. The tip follows the given height, while the shoulders and the white hole keep fixed
// distances from the top, so a taller image only gets a longer point.
void PaintMapMarker(QPainter& painter, const QSize& size) {
  const qreal w = size.width();
  QPainterPath pin;
  pin.moveTo(w / 2, size.height() - 1);
  pin.cubicTo(2, 18, 4, 1, w / 2, 1);
  pin.cubicTo(w - 4, 1, w - 2, 18, w / 2, size.height() - 1);
  painter.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  painter.setBrush(QColor(0xE0, 0x28, 0x28));
  painter.drawPath(pin);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(w / 2, 11), 4.5, 4.5);
}

// A rounded button face with a status dot and a caption.
void PaintOnlineButton(QPainter& painter, const QSize& size, const QColor& top,
                       const QColor& bottom, const QString& caption) {
  QLinearGradient face(0, 0, 0, size.height());
  face.setColorAt(0, top);
  face.setColorAt(1, bottom);
  painter.setPen(QPen(bottom.darker(130), 1));
  painter.setBrush(face);
  // The half pixel inset puts the middle of the one pixel pen on pixel centres, so the smoothed
  // border stays sharp and is not cut off at the image's edge.
  painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
  // Dividing by 2.0 keeps the half for odd heights: 25 gives 12.5, not 12.
  const qreal middle = size.height() / 2.0;
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(QColor(0x40, 0xD0, 0x40));
  painter.drawEllipse(QPointF(10, middle), 5, 5);
  // The dot spans x = 5 to 15, so the caption is centred in what remains, from 17 to two pixels
  // before the right edge.
  DrawLabel(painter, QRectF(17, 0, size.width() - 19, size.height()), caption, 12, Qt::white, true);
}

// Covers the whole canvas, so it has to come before the vehicles. The callers choose roadTop to
// lie a little above the bottom of their wheels: 160 against 154 + 14 = 168 for the lorry, 176
// against 170 + 13 = 183 for the van.
void PaintSkyAndRoad(QPainter& painter, const QSize& size, int roadTop) {
  QLinearGradient sky(0, 0, 0, roadTop);
  sky.setColorAt(0, QColor(0x9E, 0xD0, 0xF4));
  sky.setColorAt(1, QColor(0xE6, 0xF4, 0xFC));
  painter.fillRect(QRect(0, 0, size.width(), roadTop), sky);
  painter.fillRect(QRect(0, roadTop, size.width(), size.height() - roadTop),
                   QColor(0x60, 0x64, 0x6C));
  painter.setPen(QPen(QColor(0xF0, 0xE0, 0x60), 3, Qt::DashLine));
  painter.drawLine(0, roadTop + 16, size.width(), roadTop + 16);
}

// Leaves the painter without a pen and with the grey hub brush, so whatever is outlined next needs
// both set again.
void DrawWheel(QPainter& painter, const QPointF& centre, qreal radius) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x20, 0x20, 0x20));
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(QColor(0xB0, 0xB0, 0xB0));
  painter.drawEllipse(centre, radius / 2.5, radius / 2.5);
}

// A lorry on a road: freight goes point to point in bulk.
void PaintFreight(QPainter& painter, const QSize& size) {
  PaintSkyAndRoad(painter, size, 160);
  painter.setPen(QPen(QColor(0x30, 0x50, 0x80), 1));
  painter.setBrush(QColor(0x2E, 0x7D, 0x32));
  painter.drawRect(QRectF(30, 66, 170, 84));
  painter.setBrush(QColor(0xE0, 0x80, 0x20));
  painter.drawRoundedRect(QRectF(200, 94, 62, 56), 6, 6);
  painter.setBrush(QColor(0xCC, 0xE8, 0xFF));
  painter.drawRect(QRectF(226, 102, 28, 20));
  // The wheels come after the body, whose lower edge is at 66 + 84 = 150, so that they overlap it
  // from y = 140 down.
  DrawWheel(painter, QPointF(70, 154), 14);
  DrawWheel(painter, QPointF(160, 154), 14);
  DrawWheel(painter, QPointF(232, 154), 14);
  DrawLabel(painter, QRectF(30, 66, 170, 84), QStringLiteral("物流专线"), 26, Qt::white, true);
}

// A parcel handed over at the door: couriers deliver to every town.
void PaintCourier(QPainter& painter, const QSize& size) {
  PaintSkyAndRoad(painter, size, 176);
  painter.setPen(QPen(QColor(0x20, 0x40, 0x70), 1));
  painter.setBrush(QColor(0xF5, 0xF5, 0xF5));
  painter.drawRoundedRect(QRectF(24, 92, 150, 76), 10, 10);
  painter.setBrush(QColor(0xCC, 0xE8, 0xFF));
  painter.drawRect(QRectF(140, 100, 26, 24));
  painter.fillRect(QRectF(24, 130, 150, 8), QColor(0xD0, 0x20, 0x20));
  DrawWheel(painter, QPointF(58, 170), 13);
  DrawWheel(painter, QPointF(142, 170), 13);
  // The parcel: a box with its tape.
  painter.setPen(QPen(QColor(0x80, 0x58, 0x28), 1));
  painter.setBrush(QColor(0xD8, 0xA8, 0x68));
  // The box ends at 116 + 52 = 168, level with the bottom of the van's body. Its tape is centred
  // on it, at x = 223.
  painter.drawRect(QRectF(190, 116, 66, 52));
  painter.fillRect(QRectF(218, 116, 10, 52), QColor(0xF0, 0xE0, 0xB0));
  DrawLabel(painter, QRectF(0, 20, size.width(), 40), QStringLiteral("快递到家"), 26,
            QColor(0x20, 0x40, 0x70), true);
}

}  // namespace

QImage PaintPagePicture(const PagePictureInfo& info) {
  const QSize size(info.width, info.height);
  QImage image(size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. The marker and the buttons do not reach their corners,
  // which would show that content without this fill.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The two online buttons share one painter and differ in gradient and caption. An id with no
  // case here gives a fully transparent picture.
  switch (info.id) {
    case PagePicture::kRouteMap:
      PaintRouteMap(painter, size);
      break;
    case PagePicture::kMapMarker:
      PaintMapMarker(painter, size);
      break;
    case PagePicture::kImOnline:
      PaintOnlineButton(painter, size, QColor(0x5A, 0xA8, 0xF0), QColor(0x1E, 0x6E, 0xC8),
                        QStringLiteral("在线交谈"));
      break;
    case PagePicture::kShopOnline:
      PaintOnlineButton(painter, size, QColor(0xFF, 0xA0, 0x40), QColor(0xE0, 0x60, 0x10),
                        QStringLiteral("和我联系"));
      break;
    case PagePicture::kFreight:
      PaintFreight(painter, size);
      break;
    case PagePicture::kCourier:
      PaintCourier(painter, size);
      break;
  }
  return image;
}

}  // namespace tarvelo::page_pictures
