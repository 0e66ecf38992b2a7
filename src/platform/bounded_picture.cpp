#include "platform/bounded_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace tarvelo {

QImage ReadBoundedPicture(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > kMaxPictureBytes) return {};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // A format whose header tells no size is bounded by the reader's allocation limit alone and
  // checked once read.
  const QSize size = reader.size();
  if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};
  const QImage picture = reader.read();
  if (picture.width() > kMaxPictureSide || picture.height() > kMaxPictureSide) return {};
  return picture;
}

}  // namespace tarvelo
