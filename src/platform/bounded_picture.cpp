#include "platform/bounded_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace tarvelo {
namespace {

bool WithinSideLimit(const QSize& size) {
  return size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

}  // namespace

bool WithinPictureLimits(const QByteArray& bytes) {
  if (bytes.size() > kMaxPictureBytes) return false;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return WithinSideLimit(QImageReader(&buffer).size());
}

QImage ReadBoundedPicture(const QByteArray& bytes) {
  if (bytes.isEmpty() || !WithinPictureLimits(bytes)) return {};
  // A format whose header tells no size is bounded by the reader's allocation limit alone and
  // checked once read.
  const QImage picture = QImage::fromData(bytes);
  return WithinSideLimit(picture.size()) ? picture : QImage();
}

}  // namespace tarvelo
