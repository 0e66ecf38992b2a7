/*
 * Checks the product picture in three steps: the built-in placeholder image, the decoding of
 * fetched bytes with a fall back to that placeholder, and the box that fetches in the background
 * and shows the result in a label. HTTP goes to a loopback server, where one route waits behind a
 * gate so that a test decides when the answer comes. The box delivers its picture through the
 * event loop, so the tests must pump events before they look at the label.
 */
#include "finder/product_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QTimer>

#include <memory>

#include "../platform/loopback_http_server.h"
#include "../platform/pump_events.h"
#include "../platform/route_gate.h"
#include "finder/no_picture_placeholder.h"

namespace tarvelo {
namespace {

// The buffer writes straight into `bytes` and must be open before the image is saved to it.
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
    // Counts dark pixels along the middle row, y = 300. The threshold of 60 leaves room for the
    // grey edges that smoothing and JPEG compression give to black text.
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
  // The size tells which image came back: 40 x 40 is the picture itself, 800 x 600 the
  // placeholder. A PNG begins with an 8-byte signature and a 25-byte header chunk, so 30 bytes end
  // inside the header. The last image has only 5000 pixels in all, so it is refused for its width
  // and not for the memory it needs.
  const Case cases[] = {
      {"a picture", Png(RedSquare()), {40, 40}},
      {"a failed fetch", {}, {800, 600}},
      {"a page instead of a picture", "<html>404</html>", {800, 600}},
      {"a truncated picture", Png(RedSquare()).left(30), {800, 600}},
      {"a picture too large to read", Png(QImage(5000, 1, QImage::Format_RGB32)), {800, 600}},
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
  HttpCancel cancel;
  EXPECT_EQ(FetchPictureOverHttp(server.url("/notebook/pic/x.png"), cancel), picture);
  // The server has no such route, so its error answer must give empty bytes and not the body of an
  // error page.
  EXPECT_TRUE(FetchPictureOverHttp(server.url("/upload/2011/gone.jpg"), cancel).isEmpty());
  EXPECT_TRUE(FetchPictureOverHttp(QString(), cancel).isEmpty());
  EXPECT_TRUE(FetchPictureOverHttp(QStringLiteral("file:///etc/hostname"), cancel).isEmpty());
  // Only the first address reaches the counted route; the empty and the file address give nothing.
  EXPECT_EQ(requests, 1);
}

// A picture box over HTTP, whose slow route answers only when the test lets it.
class ProductPictureBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Routes are set up before the server starts. This handler holds its answer until release()
    // opens the gate.
    server_.get("/slow.png", [this](const httplib::Request&, httplib::Response& response) {
      gate_.wait();
      response.set_content(Png(RedSquare()).toStdString(), "image/png");
    });
    server_.get("/blue.png", [](const httplib::Request&, httplib::Response& response) {
      QImage blue(40, 40, QImage::Format_RGB32);
      blue.fill(Qt::blue);
      response.set_content(Png(blue).toStdString(), "image/png");
    });
    server_.start();
    label_->resize(40, 40);
  }
  void release() { gate_.open(); }

  QColor shownColour() const { return label_->pixmap().toImage().pixelColor(20, 20); }

  // Members are destroyed in reverse order: the label first, with the box and its fetch, then the
  // gate, and the server last.
  LoopbackHttpServer server_;
  RouteGate gate_;
  std::unique_ptr<QLabel> label_ = std::make_unique<QLabel>();
  // Belongs to label_, which deletes it, so the pointer must not be used after label_ is reset.
  ProductPictureBox* box_ = new ProductPictureBox(label_.get(), FetchPictureOverHttp);
};

TEST_F(ProductPictureBoxTest, ThePictureComesWhenItArrivesWhileTheLoopTurns) {
  int ticks = 0;
  QTimer ticker;
  // The gate opens on the first tick, which needs a running event loop. If show() waited for the
  // answer, no tick would come and the answer would not be released.
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (++ticks == 1) release();
  });
  ticker.start(10);
  box_->show(server_.url("/slow.png"));
  EXPECT_TRUE(label_->pixmap().isNull()) << "nothing is shown before the answer";
  ASSERT_TRUE(PumpEventsUntil([&] { return !label_->pixmap().isNull(); }));
  EXPECT_GE(ticks, 1);
  EXPECT_EQ(shownColour(), QColor(Qt::red));
}

TEST_F(ProductPictureBoxTest, ALaterPictureSupersedesOneStillComing) {
  box_->show(server_.url("/slow.png"));
  // Replaces the first fetch while its route is still held, so isFetching() ends with the blue
  // picture alone.
  box_->show(server_.url("/blue.png"));
  ASSERT_TRUE(PumpEventsUntil([&] { return !box_->isFetching(); }));
  EXPECT_EQ(shownColour(), QColor(Qt::blue));
  // The first answer, were it still awaited, could arrive now.
  release();
  // A further fetch keeps the event loop turning after the release, which gives a late red answer
  // the chance to appear if it were still awaited.
  box_->show(server_.url("/blue.png"));
  ASSERT_TRUE(PumpEventsUntil([&] { return !box_->isFetching(); }));
  EXPECT_EQ(shownColour(), QColor(Qt::blue));
}

TEST_F(ProductPictureBoxTest, TheBoxGoesAtOnceWithAFetchUnderWay) {
  // The gate stays shut during the deletion, so a destructor that waited for the answer would hang
  // here.
  box_->show(server_.url("/slow.png"));
  // Deletes the picture box and its fetch; the route is released only afterwards.
  label_.reset();
}

}  // namespace
}  // namespace tarvelo
