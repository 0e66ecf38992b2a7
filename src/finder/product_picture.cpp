#include "finder/product_picture.h"

#include <QPixmap>

#include "finder/no_picture_placeholder.h"
#include "platform/http_get.h"

namespace tarvelo {

QByteArray FetchPictureOverHttp(const QString& address) {
  if (address.isEmpty()) return {};
  return HttpGet(address).body;
}

QImage ProductPicture(const QByteArray& bytes) {
  QImage picture = QImage::fromData(bytes);
  if (picture.isNull()) picture = QImage::fromData(NoPicturePlaceholder());
  return picture;
}

void ShowProductPicture(QLabel* pictureBox, const QImage& picture) {
  pictureBox->setAlignment(Qt::AlignCenter);
  pictureBox->setPixmap(QPixmap::fromImage(
      picture.scaled(pictureBox->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace tarvelo
