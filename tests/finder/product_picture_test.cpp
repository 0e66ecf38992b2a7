#include "finder/product_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "../platform/loopback_http_server.h"
#include "finder/no_picture_placeholder.h"

namespace tarvelo {
namespace {

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QImage RedSquare() {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

TEST(ProductPictureTest, ThePlaceholderIsOurBaselineJpegWithBlackTextOnWhite) {
  const QByteArray bytes = NoPicturePlaceholder();
  EXPECT_GT(bytes.size(), 20000);
  EXPECT_LT(bytes.size(), 32000);
  // JPEG, with a baseline frame header (SOF0) and no progressive one (SOF2).
  EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
  EXPECT_TRUE(bytes.contains("\xFF\xC0"));
  EXPECT_FALSE(bytes.contains("\xFF\xC2"));
  const QImage image = QImage::fromData(bytes, "JPEG");
  ASSERT_EQ(image.size(), QSize(800, 600));
  EXPECT_EQ(image.pixelColor(5, 5).lightness(), 255);
  int dark = 0;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixelColor(x, image.height() / 2).lightness() < 60) ++dark;
  }
  EXPECT_GT(dark, 40);  // the text crosses the middle line
}

TEST(ProductPictureTest, BytesWithoutAPictureShowThePlaceholder) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QSize size;
  };
  const Case cases[] = {
      {"a picture", Png(RedSquare()), {40, 40}},
      {"a failed fetch", {}, {800, 600}},
      {"a page instead of a picture", "<html>404</html>", {800, 600}},
      {"a truncated picture", Png(RedSquare()).left(30), {800, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProductPicture(c.bytes).size(), c.size);
  }
}

TEST(ProductPictureTest, FetchesOverHttpAndNothingForAnEmptyAddress) {
  LoopbackHttpServer server;
  int requests = 0;
  const QByteArray picture = Png(RedSquare());
  server.get("/notebook/pic/x.png", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_content(picture.toStdString(), "image/png");
  });
  server.start();
  EXPECT_EQ(FetchPictureOverHttp(server.url("/notebook/pic/x.png")), picture);
  EXPECT_TRUE(FetchPictureOverHttp(server.url("/upload/2011/gone.jpg")).isEmpty());
  EXPECT_TRUE(FetchPictureOverHttp(QString()).isEmpty());
  EXPECT_TRUE(FetchPictureOverHttp(QStringLiteral("file:///etc/hostname")).isEmpty());
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace tarvelo
