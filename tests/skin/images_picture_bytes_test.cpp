/*
 * Checks DecodePicture on freshly encoded pictures, on broken bytes and on the program's own
 * pictures. Encoded supplies the valid bytes for the first two tests, while LoadedImagePlugins
 * reads the process's memory map, which ties the last test to Linux.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "skin/images/embedded_images.h"
#include "skin/images/picture_bytes.h"

namespace tarvelo {
namespace {

QByteArray Encoded(const char* format) {
  // Unequal sides make a swapped width and height show up.
  QImage picture(7, 5, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(picture.save(&buffer, format)) << format;
  return bytes;
}

// The image plugins whose libraries the process has loaded.
QStringList LoadedImagePlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
  QStringList plugins;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype at = line.indexOf("/imageformats/");
    if (at < 0) continue;
    // 14 is the length of "/imageformats/", so the file name alone remains. A library is mapped in
    // several segments, hence the check for duplicates below.
    const QString plugin = QString::fromUtf8(line.mid(at + 14));
    if (!plugins.contains(plugin)) plugins << plugin;
  }
  return plugins;
}

TEST(DecodePicture, ReadsEveryFormatWithOrWithoutAKnownSignature) {
  for (const char* format : {"png", "jpeg", "bmp", "ppm", "xpm"}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(DecodePicture(Encoded(format)).size(), QSize(7, 5));
  }
}

TEST(DecodePicture, ADamagedPictureOrNoPictureIsNull) {
  QByteArray damaged = Encoded("png");
  // Twenty bytes keep the PNG signature but cut the header chunk off after the width, so the
  // format is recognised and decoding still has to fail.
  damaged.truncate(20);
  for (const QByteArray& bytes :
       {damaged, QByteArray("BM"), QByteArray("not a picture"), QByteArray()}) {
    SCOPED_TRACE(bytes.left(8).toHex().constData());
    EXPECT_TRUE(DecodePicture(bytes).isNull());
  }
}

// The program's own pictures, PNG and JPEG: encoding any here would load every plugin itself.
TEST(DecodePicture, AKnownFormatLoadsNoOtherImagePlugin) {
  for (const EmbeddedImage image : {EmbeddedImage::kCloseGlyph, EmbeddedImage::kSkinBackground}) {
    ASSERT_FALSE(DecodePicture(EmbeddedImageBytes(image)).isNull());
  }
  // The map covers the whole process, so plugins loaded by an earlier test in the same process
  // would be listed too.
  const QStringList loaded = LoadedImagePlugins();
  EXPECT_TRUE(loaded.isEmpty() || loaded == QStringList{QStringLiteral("libqjpeg.so")})
      << loaded.join(' ').toStdString();
}

}  // namespace
}  // namespace tarvelo
