/*
 * Supplies the bar's contact button, painted afresh on each call, and the tray icon, decoded from
 * an embedded image.
 */
#include "app/main_window_pictures.h"

#include "skin/images/embedded_images.h"
#include "skin/images/picture_bytes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tarvelo {

namespace {
constexpr int kContactWidth = 77;
constexpr int kContactHeight = 22;
constexpr char kContactCaption[] = "在线客服";
}  // namespace

// Drawn rather than stored: a rounded glass button with the caption, the only picture of its kind.
QPixmap ContactButtonPicture() {
  QPixmap picture(kContactWidth, kContactHeight);
  // A new pixmap's content is undefined; this clears it, so the corners outside the rounded
  // outline stay transparent.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  // The half-pixel inset centres the one-pixel pen on whole pixels: the right edge at 76.5 is
  // stroked from 76 to 77, just inside the picture.
  outline.addRoundedRect(QRectF(0.5, 0.5, kContactWidth - 1, kContactHeight - 1), 5, 5);
  QLinearGradient fill(0, 0, 0, kContactHeight);
  fill.setColorAt(0, QColor(255, 190, 90));
  fill.setColorAt(0.5, QColor(240, 130, 20));
  fill.setColorAt(1, QColor(200, 90, 0));
  painter.fillPath(outline, fill);
  painter.setPen(QColor(150, 70, 0));
  painter.drawPath(outline);
  painter.setPen(Qt::white);
  QFont font(QStringLiteral("宋体"));
  // Sized in pixels, not points, so the caption keeps its proportion to the fixed 22-pixel height
  // at any screen resolution.
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromUtf8(kContactCaption));
  return picture;
}

QIcon TrayIconPicture() {
  return QIcon(QPixmap::fromImage(DecodePicture(EmbeddedImageBytes(EmbeddedImage::kTabIcon1))));
}

}  // namespace tarvelo
