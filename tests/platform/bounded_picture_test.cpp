/*
 * Feeds ReadBoundedPicture generated PNGs and other bytes on both sides of its limits, and expects
 * either a picture of the right size or a null image.
 */
#include "platform/bounded_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace tarvelo {
namespace {

QByteArray Png(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

TEST(ReadBoundedPicture, RefusesWhatIsNoPictureOrTooLargeBeforeDecoding) {
  const QByteArray small = Png({3, 2});
  // Valid bytes padded past the byte limit: the trailing bytes do not stop a decoder.
  const QByteArray padded = small + QByteArray(kMaxPictureBytes, '\0');
  struct Case {
    const char* what;
    QByteArray bytes;
    QSize size;  // invalid: refused
  };
  // The side limit is inclusive and holds for width and height separately, so each is exceeded
  // alone by one pixel while the other side stays at 1.
  const Case cases[] = {
      {"a small picture", small, {3, 2}},
      {"at the side limit", Png({kMaxPictureSide, 1}), {kMaxPictureSide, 1}},
      {"one pixel too wide", Png({kMaxPictureSide + 1, 1}), {}},
      {"one pixel too tall", Png({1, kMaxPictureSide + 1}), {}},
      {"too many bytes", padded, {}},
      {"no bytes", {}, {}},
      {"no picture", "<html>gone</html>", {}},
  };
  for (const Case& c : cases) {
    const QImage picture = ReadBoundedPicture(c.bytes);
    // A null QImage reports the size 0x0, while the `{}` of the table is the invalid -1x-1, so a
    // refusal is mapped to QSize() before comparing.
    EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), c.size) << c.what;
  }
}

}  // namespace
}  // namespace tarvelo
