/*
 * Draws small pictures in memory and returns them as encoded image bytes. For a product, the table
 * name selects a label, a colour and a shape; the background, the pictogram and the texts are then
 * painted over each other in that order. A banner takes the same path without a pictogram. Both
 * end in Encode, which picks the format from the path and writes no file.
 */
#include "admin/server/picture_generator.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tarvelo::admin::server {
namespace {

// The text and pictogram rectangles below are fixed pixels laid out for these sizes, so a change
// here means changing them too.
constexpr QSize kProductSize(320, 240);
constexpr QSize kBannerSize(200, 120);
constexpr int kJpegQuality = 85;

enum class Shape { Board, Card, Tower, Screen, Keyboard, Speaker, Fan, Notebook, Phone, Box };

// The colour is plain 0xRRGGBB: the QColor made from it ignores the missing alpha and is opaque.
struct ProductKind {
  const char* table;
  const char* label;
  QRgb colour;
  Shape shape;
};

constexpr ProductKind kKinds[] = {
    {"数据库表", "主板", 0x2e7d32, Shape::Board},
    {"显卡表", "显卡", 0xc62828, Shape::Card},
    {"机箱表", "机箱", 0x37474f, Shape::Tower},
    {"显示器表", "显示器", 0x1565c0, Shape::Screen},
    {"键盘鼠标表", "键鼠", 0x6a1b9a, Shape::Keyboard},
    {"音箱表", "音箱", 0xef6c00, Shape::Speaker},
    {"散热器表", "散热器", 0x00838f, Shape::Fan},
    {"笔记本表", "笔记本", 0x283593, Shape::Notebook},
    {"手机表", "手机", 0xad1457, Shape::Phone},
};
constexpr ProductKind kOtherKind{"", "产品", 0x546e7a, Shape::Box};

// Compares the whole table name; an unlisted table gets the neutral box. The reference points into
// constants, so it stays valid.
const ProductKind& KindOf(const QString& table) {
  for (const ProductKind& kind : kKinds) {
    if (table == QString::fromUtf8(kind.table)) return kind;
  }
  return kOtherKind;
}

// Draws with the pen and brush the caller has set. Most measures are fractions of the area, but
// some details are fixed pixels, so a much smaller area would distort them. The numbers below are
// for the 140 x 110 area that DrawProductPicture passes.
void DrawShape(QPainter& p, Shape shape, const QRectF& area) {
  const QPointF c = area.center();
  const qreal w = area.width();
  const qreal h = area.height();
  switch (shape) {
    case Shape::Board:
      // Trimming 21 pixels from each side leaves a board 98 wide.
      p.drawRoundedRect(area.adjusted(w * 0.15, 0, -w * 0.15, 0), 6, 6);
      p.drawRect(QRectF(c.x() - w * 0.12, c.y() - h * 0.3, w * 0.24, h * 0.3));
      for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(c.x() + w * 0.18, area.top() + 8 + i * 16, 8, 12));
      break;
    case Shape::Card:
      p.drawRoundedRect(QRectF(area.left(), c.y() - h * 0.3, w, h * 0.6), 8, 8);
      // The two circles have a radius of 24.2 and centres 56 apart, so they stay clear of each
      // other.
      p.drawEllipse(QPointF(c.x() - w * 0.2, c.y()), h * 0.22, h * 0.22);
      p.drawEllipse(QPointF(c.x() + w * 0.2, c.y()), h * 0.22, h * 0.22);
      break;
    case Shape::Tower:
      p.drawRoundedRect(QRectF(c.x() - w * 0.2, area.top(), w * 0.4, h), 8, 8);
      p.drawEllipse(QPointF(c.x(), area.top() + h * 0.2), 6, 6);
      p.drawLine(QPointF(c.x() - w * 0.12, c.y()), QPointF(c.x() + w * 0.12, c.y()));
      break;
    case Shape::Screen:
      p.drawRoundedRect(QRectF(area.left(), area.top(), w, h * 0.75), 6, 6);
      p.drawRect(QRectF(c.x() - 6, area.top() + h * 0.75, 12, h * 0.15));
      p.drawRect(QRectF(c.x() - w * 0.2, area.bottom() - 6, w * 0.4, 6));
      break;
    case Shape::Keyboard:
      p.drawRoundedRect(QRectF(area.left(), c.y() - h * 0.2, w * 0.7, h * 0.45), 6, 6);
      // The keyboard takes the left 98 pixels; the mouse starts at 112 and ends short of the right
      // edge.
      p.drawEllipse(QRectF(area.right() - w * 0.2, c.y() - h * 0.25, w * 0.18, h * 0.5));
      break;
    case Shape::Speaker:
      for (int side : {-1, 1}) {
        // Each box is 44.8 wide and centred 30.8 from the middle, which leaves a gap of 16.8
        // between the two.
        const QRectF box(c.x() + side * w * 0.22 - w * 0.16, area.top(), w * 0.32, h);
        p.drawRoundedRect(box, 8, 8);
        p.drawEllipse(QPointF(box.center().x(), box.top() + h * 0.65), w * 0.1, w * 0.1);
      }
      break;
    case Shape::Fan:
      // Both sides come from the height, so the frame is square whatever the width of the area.
      p.drawRoundedRect(QRectF(c.x() - h * 0.5, area.top(), h, h), 10, 10);
      p.drawEllipse(c, h * 0.4, h * 0.4);
      p.drawEllipse(c, h * 0.1, h * 0.1);
      break;
    case Shape::Notebook:
      p.drawRoundedRect(QRectF(c.x() - w * 0.35, area.top(), w * 0.7, h * 0.7), 6, 6);
      p.drawRoundedRect(QRectF(area.left(), area.top() + h * 0.75, w, h * 0.15), 4, 4);
      break;
    case Shape::Phone:
      p.drawRoundedRect(QRectF(c.x() - h * 0.28, area.top(), h * 0.56, h), 10, 10);
      p.drawEllipse(QPointF(c.x(), area.bottom() - 10), 5, 5);
      break;
    case Shape::Box:
      p.drawRect(area.adjusted(w * 0.25, h * 0.1, -w * 0.25, -h * 0.1));
      break;
  }
}

QByteArray Encode(const QImage& image, const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
    image.save(&buffer, "PNG");
  } else {
    // JPEG has no alpha channel, hence the opaque format first.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", kJpegQuality);
  }
  return bytes;
}

// Fades from a light tint at the top to one nearer the colour at the bottom. It must be painted
// first and cover the whole picture, because a new QImage holds uninitialised pixels.
void FillBackground(QPainter& p, const QRect& rect, const QColor& colour) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, colour.lighter(170));
  gradient.setColorAt(1, colour.lighter(110));
  p.fillRect(rect, gradient);
}

}  // namespace

QByteArray DrawProductPicture(const CataloguePicture& picture) {
  const ProductKind& kind = KindOf(picture.table);
  const QColor colour(kind.colour);
  QImage image(kProductSize, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  FillBackground(p, image.rect(), colour);

  p.setPen(QPen(colour.darker(160), 3));
  // An alpha of 170 out of 255 lets a third of the background through.
  p.setBrush(QColor(255, 255, 255, 170));
  // The area spans 90 to 230 across, centred in 320, and 30 to 140 down, between the label line
  // above and the model name from 150.
  DrawShape(p, kind.shape, QRectF(90, 30, 140, 110));

  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(colour.darker(200));
  p.drawText(QRect(10, 8, 300, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(kind.label) + QLatin1String("  ") + picture.brand);
  font.setPixelSize(18);
  font.setBold(true);
  // The painter keeps its own copy of the font, so a changed font has to be set again.
  p.setFont(font);
  p.drawText(QRect(10, 150, 300, 80), Qt::AlignCenter | Qt::TextWordWrap, picture.model);
  // Painting has to be finished before the image is read for encoding.
  p.end();
  return Encode(image, picture.path);
}

QByteArray DrawBanner(const QString& path, const QString& headline, const QString& text) {
  QImage image(kBannerSize, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  FillBackground(p, image.rect(), QColor(0xc62828));
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(24);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 10, 200, 50), Qt::AlignCenter, headline);
  font.setPixelSize(13);
  font.setBold(false);
  p.setFont(font);
  // The text starts at 62, just below the headline's rectangle, which ends at 60.
  p.drawText(QRect(8, 62, 184, 52), Qt::AlignCenter | Qt::TextWordWrap, text);
  p.end();
  return Encode(image, path);
}

}  // namespace tarvelo::admin::server
