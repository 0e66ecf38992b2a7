#include <QColor>
#include <QPainter>

#include <cstdlib>

#include "strip_test_window.h"

namespace tarvelo {
namespace {

// Pictures of the main window's strip in each tile state, saved under <build>/screens/ for a
// person to look at, with the checks that tell the states apart.
class StripScreens : public StripWindowTest {
 protected:
  // The window as the screen shows it, children (the canvas) included.
  QImage WindowPicture() {
    QCoreApplication::processEvents();
    QImage image(window_->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window_->render(&image);
    return image;
  }

  // The first tiles three times enlarged, where the looks can be judged.
  static QImage TilesEnlarged(const QImage& strip) {
    return strip.copy(0, 0, 280, 80)
        .scaled(840, 240, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }

  void Save(const QString& name) {
    SaveScreen(WindowPicture(), QStringLiteral("strip_") + name);
    SaveScreen(TilesEnlarged(Picture()), QStringLiteral("strip_") + name + QStringLiteral("_x3"));
  }

  // Where a tile's icon is drawn: 42.4 pixels square at (x + 11.3, y + 3).
  static QRect IconArea(int tab) { return {70 * (tab - 1) + 12, 4, 41, 41}; }
  static QRect LabelArea(int tab) { return {70 * (tab - 1), 48, 65, 17}; }

  // Anti-aliased text reaches its own colour only in the middle of its strokes.
  static bool WhiteInk(QColor c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; }
  static bool DarkGreyInk(QColor c) {
    return c.red() < 0x80 && std::abs(c.red() - c.green()) < 8 &&
           std::abs(c.green() - c.blue()) < 8;
  }
  // The tiles' own colours; the blue window body behind them is paler.
  static bool TileColour(QColor c) { return c.saturation() > 120; }

  static int CountPixels(const QImage& image, const QRect& area, auto pick) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += pick(image.pixelColor(x, y));
    return count;
  }
};

TEST_F(StripScreens, NormalStripShowsTheWindowBodyBetweenTheTiles) {
  const QImage strip = Picture();
  Save(QStringLiteral("normal"));
  ASSERT_EQ(strip.size(), QSize(564, 80));
  // The gaps and the space right of the last tile are the window body itself.
  const QImage& body = SkinRecord(WindowIndexOf(window_.get()))->windowBuffer;
  for (QPoint p : {QPoint(67, 30), QPoint(560, 10), QPoint(300, 75)})
    EXPECT_EQ(strip.pixel(p), body.pixel(p + QPoint(181, 34))) << p.x() << "," << p.y();
  // Every tile shows its coloured icon and a white label.
  for (int tab = 1; tab <= 8; ++tab) {
    EXPECT_GT(CountPixels(strip, IconArea(tab), [](QColor c) { return c.saturation() > 100; }), 400)
        << tab;
    EXPECT_GT(CountPixels(strip, LabelArea(tab), WhiteInk), 10) << tab;
  }
}

TEST_F(StripScreens, HotTileGetsOutlineAndGloss) {
  const QImage normal = Picture();
  Hover(2);
  const QImage hot = Picture();
  Save(QStringLiteral("hot"));
  // The dark outline on the tile's left edge, the white gloss at its top.
  EXPECT_LT(qGray(hot.pixel(70, 30)), qGray(normal.pixel(70, 30)) - 40);
  EXPECT_GT(qGray(hot.pixel(74, 12)), qGray(normal.pixel(74, 12)) + 10);
  // Only tile 2 changed.
  EXPECT_EQ(hot.copy(0, 0, 66, 80), normal.copy(0, 0, 66, 80));
  EXPECT_EQ(hot.copy(136, 0, 428, 80), normal.copy(136, 0, 428, 80));
  // Fading back out restores the normal look exactly.
  Send(QEvent::Leave, {});
  for (int tick = 0; tick < 8; ++tick) filter().fadeTick();
  EXPECT_EQ(Picture(), normal);
  EXPECT_FALSE(filter().fadeTimerActive());
}

TEST_F(StripScreens, PressedTileLooksSunkenWithALightBottom) {
  const QImage normal = Picture();
  Send(QEvent::MouseButtonPress, Centre(3));
  const QImage pressed = Picture();
  Save(QStringLiteral("pressed"));
  EXPECT_LT(qGray(pressed.pixel(140, 30)), qGray(normal.pixel(140, 30)) - 30);  // outline
  EXPECT_GT(qGray(pressed.pixel(150, 62)), qGray(normal.pixel(150, 62)) + 20);  // bottom light
  Send(QEvent::MouseButtonRelease, Centre(3));
}

// As while the price database downloads: the DIY, notebook and phone tiles are disabled.
TEST_F(StripScreens, DisabledTilesAreGreyWithADarkLabelAndComeBackInColour) {
  const QImage normal = Picture();
  for (int tab : {2, 3, 4}) strip_.SetTabDisabled(tab);
  const QImage disabled = Picture();
  Save(QStringLiteral("disabled"));
  for (int tab : {2, 3, 4}) {
    // Grey tile (the pictogram turns see-through), dark grey label.
    EXPECT_EQ(CountPixels(disabled, IconArea(tab), TileColour), 0) << tab;
    EXPECT_GT(CountPixels(disabled, LabelArea(tab), DarkGreyInk), 20) << tab;
    EXPECT_EQ(CountPixels(disabled, LabelArea(tab), WhiteInk), 0) << tab;
  }
  EXPECT_EQ(disabled.copy(0, 0, 66, 80), normal.copy(0, 0, 66, 80));
  // No hover look on a disabled tile.
  Hover(2);
  EXPECT_EQ(Picture(), disabled);
  for (int tab : {2, 3, 4}) strip_.SetTabDisabled(tab, false);
  const QImage enabled = Picture();
  EXPECT_GT(CountPixels(enabled, IconArea(2), TileColour), 400);
  EXPECT_EQ(enabled, normal);
}

TEST_F(StripScreens, TileWhoseImageDoesNotDecodeKeepsItsLabel) {
  strip_.SetTabContent(5, QByteArray("not a picture"), kTabLabels[4], kTabLabels[4]);
  const QImage strip = Picture();
  EXPECT_EQ(CountPixels(strip, IconArea(5), TileColour), 0);
  EXPECT_GT(CountPixels(strip, LabelArea(5), WhiteInk), 10);
}

}  // namespace
}  // namespace tarvelo
