#include <QPainter>

#include <memory>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/images/embedded_images.h"
#include "skin/primitives/skin_image_treatment.h"
#include "skin/primitives/window_body.h"
#include "skin/skin_engine.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

constexpr Colour kBackColour = 0x00FF00;  // (0, 255, 0): the clear colour in these tests
constexpr QRgb kBack = 0xFF00FF00;

// A picture whose left column is red, right column blue and everything else white, so that
// placement and mirroring show in single pixels.
QImage MarkedImage(int width, int height) {
  QImage image = SolidImage(width, height, qRgb(255, 255, 255));
  QPainter painter(&image);
  painter.fillRect(0, 0, 1, height, QColor(255, 0, 0));
  painter.fillRect(width - 1, 0, 1, height, QColor(0, 0, 255));
  return image;
}

class WindowBodyTest : public SkinTest {
 protected:
  // Installs a window of the given size and paints its body into a fresh buffer.
  QImage PaintBody(QSize size, const SkinOptions& options = {}) {
    window_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window_->resize(size);
    InstallSkin(window_.get(), options);
    QImage buffer = NewBufferBitmap(size.width(), size.height());
    QPainter painter(&buffer);
    PaintWindowBody(*SkinRecordOf(window_.get()), painter);
    painter.end();
    return buffer;
  }
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

 private:
  std::unique_ptr<QWidget> window_;
};

TEST_F(WindowBodyTest, StretchedImageFillsTheWholeBody) {
  // 800 x 158 onto 753 x 141: left half red, right half blue in the picture.
  QImage halves = SolidImage(800, 158, qRgb(255, 0, 0));
  QPainter(&halves).fillRect(400, 0, 400, 158, QColor(0, 0, 255));
  SetSkinImage({}, EncodedImage(halves), kBackColour, std::nullopt, kPlaceStretched);
  const QImage body = PaintBody({753, 141});
  EXPECT_EQ(body.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(body.pixel(370, 140), qRgb(255, 0, 0));
  EXPECT_EQ(body.pixel(383, 70), qRgb(0, 0, 255));
  EXPECT_EQ(body.pixel(752, 140), qRgb(0, 0, 255));
}

TEST_F(WindowBodyTest, NaturalSizePlacements) {
  struct Probe {
    QPoint at;
    QRgb colour;
  };
  struct Case {
    const char* name;
    int placement;
    QSize window;
    std::vector<Probe> probes;
  };
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
  const Case cases[] = {
      // Larger than the window: clipped at the right and bottom.
      {"top left", kPlaceTopLeft, {60, 30}, {{{0, 0}, red}, {{1, 1}, white}, {{59, 15}, white}}},
      {"top right",
       kPlaceTopRight,
       {300, 100},
       {{{199, 5}, kBack}, {{299, 5}, blue}, {{250, 60}, kBack}}},
      {"centred",
       kPlaceCentred,
       {300, 200},
       {{{99, 100}, kBack},
        {{100, 100}, red},
        {{199, 100}, blue},
        {{150, 74}, kBack},
        {{150, 75}, white},
        {{150, 125}, kBack}}},
      // Copies alternate with mirrored ones, only as high as the picture.
      {"tiled across",
       kPlaceTiledAcross,
       {350, 100},
       {{{0, 5}, red},
        {{99, 5}, blue},
        {{100, 5}, blue},
        {{199, 5}, red},
        {{200, 5}, red},
        {{299, 5}, blue},
        {{300, 5}, blue},
        {{20, 50}, kBack}}},
  };
  for (const Case& c : cases) {
    SetSkinImage({}, EncodedImage(MarkedImage(100, 50)), kBackColour, std::nullopt, c.placement);
    const QImage body = PaintBody(c.window);
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(body.pixel(probe.at), probe.colour)
          << c.name << " at " << probe.at.x() << "," << probe.at.y();
    }
  }
}

TEST_F(WindowBodyTest, WithoutADecodableImageTheBodyIsTheClearColour) {
  SetSkinImage({}, "broken", kBackColour, std::nullopt, kPlaceStretched);
  const QImage body = PaintBody({50, 40});
  EXPECT_EQ(body.pixel(0, 0), kBack);
  EXPECT_EQ(body.pixel(49, 39), kBack);
}

TEST_F(WindowBodyTest, OverlayAndCaptionGloss) {
  SetSkinImage({}, {}, std::nullopt);  // no image: the body is the button-face colour
  SkinOptions overlay;
  overlay.overlayColour = 0x0000FF;  // red
  overlay.overlayAlpha = 255;
  QImage body = PaintBody({100, 80}, overlay);
  EXPECT_EQ(body.pixel(50, 5), qRgb(255, 0, 0));
  EXPECT_EQ(body.pixel(50, 70), qRgb(255, 0, 0));

  // With the gloss the overlay leaves the caption strip to the gloss: red fading in from 20 %.
  overlay.captionGloss = true;
  body = PaintBody({100, 80}, overlay);
  EXPECT_EQ(body.pixel(50, 70), qRgb(255, 0, 0));
  const QColor captionTop = QColor::fromRgb(body.pixel(50, 0));
  const QColor captionBottom = QColor::fromRgb(body.pixel(50, 24));
  EXPECT_LT(captionTop.red() - captionTop.green(), captionBottom.red() - captionBottom.green());

  // Without an overlay the gloss is white fading out.
  SkinOptions gloss;
  gloss.captionGloss = true;
  SetSkinImage({}, EncodedImage(SolidImage(10, 10, qRgb(0, 0, 0))), 0x000000, std::nullopt,
               kPlaceStretched);
  body = PaintBody({100, 80}, gloss);
  EXPECT_GT(qRed(body.pixel(50, 0)), 120);
  EXPECT_LT(qRed(body.pixel(50, 24)), 15);
  EXPECT_EQ(body.pixel(50, 30), qRgb(0, 0, 0));
}

// The pictures a person checks: the program's skin background in every placement on a window of
// the size the benchmarks use.
TEST_F(WindowBodyTest, ScreensOfEveryPlacement) {
  const QByteArray background = EmbeddedImageBytes(EmbeddedImage::kSkinBackground);
  const char* names[] = {"top_left", "top_right", "centred", "stretched", "tiled_across"};
  for (int placement = kPlaceTopLeft; placement <= kPlaceTiledAcross; ++placement) {
    SetSkinImage({}, background, std::nullopt, std::nullopt, placement);
    const QImage body = PaintBody({882, 614});
    SaveScreen(body, QStringLiteral("skin_body_%1_%2").arg(placement).arg(names[placement]));
  }
  SkinOptions decorated;
  decorated.overlayColour = 0x804000;
  decorated.overlayAlpha = 120;
  decorated.captionGloss = true;
  SetSkinImage({}, background, std::nullopt, std::nullopt, kPlaceStretched);
  SaveScreen(PaintBody({882, 614}, decorated), QStringLiteral("skin_body_overlay_gloss"));
}

}  // namespace
}  // namespace tarvelo
