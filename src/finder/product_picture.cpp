/*
 * Fetches a product picture in the background and shows it in a label. show() hands the fetch to a
 * BackgroundFetch, whose finished signal brings the bytes back to be decoded, scaled and drawn. A
 * failed fetch needs no path of its own: it arrives as empty bytes, which yield the placeholder.
 */
#include "finder/product_picture.h"

#include <QPixmap>

#include "finder/no_picture_placeholder.h"
#include "platform/bounded_picture.h"
#include "platform/http_get.h"
#include "skin/images/picture_bytes.h"

namespace tarvelo {

QByteArray FetchPictureOverHttp(const QString& address, HttpCancel& cancel) {
  if (address.isEmpty()) return {};
  HttpGetOptions options;
  options.maxBytes = kMaxPictureBytes;
  return HttpGet(address, options, &cancel).body;
}

QImage ProductPicture(const QByteArray& bytes) {
  QImage picture = ReadBoundedPicture(bytes);
  if (picture.isNull()) picture = DecodePicture(NoPicturePlaceholder());
  return picture;
}

void ShowProductPicture(QLabel* pictureBox, const QImage& picture) {
  pictureBox->setAlignment(Qt::AlignCenter);
  // In a box of 144 by 95 a picture of 400 by 400 becomes 95 by 95.
  pictureBox->setPixmap(QPixmap::fromImage(
      picture.scaled(pictureBox->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

ProductPictureBox::ProductPictureBox(QLabel* pictureBox, PictureFetch fetch)
    : QObject(pictureBox), pictureBox_(pictureBox), fetchBytes_(std::move(fetch)) {
  connect(&fetch_, &BackgroundFetch::finished, this, [this](const HttpGetResult& result) {
    ShowProductPicture(pictureBox_, ProductPicture(result.body));
  });
}

void ProductPictureBox::show(const QString& address) {
  // The function and the address are captured by value, because the closure runs on a worker
  // thread, possibly after show() has returned.
  fetch_.start([fetch = fetchBytes_, address](HttpCancel& cancel) {
    return HttpGetResult{fetch(address, cancel), {}};
  });
}

}  // namespace tarvelo
