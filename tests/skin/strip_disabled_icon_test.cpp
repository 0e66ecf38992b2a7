#include <gtest/gtest.h>

#include <QImage>

#include "skin/strip/disabled_icon.h"

namespace tarvelo {
namespace {

// Each pixel of a 1-pixel-high icon against the grey it must become.
TEST(DisabledIcon, EveryPixelKindTurnsIntoItsGrey) {
  struct Case {
    const char* kind;
    QRgb source;  // non-premultiplied ARGB
    QRgb grey;    // non-premultiplied ARGB
  };
  const Case cases[] = {
      {"opaque colour keeps its brightness", qRgba(255, 0, 0, 255), qRgba(85, 85, 85, 255)},
      {"opaque grey stays", qRgba(90, 90, 90, 255), qRgba(90, 90, 90, 255)},
      {"opaque white turns see-through", qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 0)},
      {"transparent stays transparent", qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
      // Over white it composes to grey 127: its darkness becomes both level and alpha.
      {"half-transparent black", qRgba(0, 0, 0, 128), qRgba(128, 128, 128, 128)},
      // Over white it composes to (255, 127, 127): level 169, alpha 255 - 169.
      {"half-transparent colour", qRgba(255, 0, 0, 128), qRgba(169, 169, 169, 86)},
  };
  QImage icon(static_cast<int>(std::size(cases)), 1, QImage::Format_ARGB32);
  for (int x = 0; x < icon.width(); ++x) icon.setPixel(x, 0, cases[x].source);
  const QImage grey = DisabledIcon(icon).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(grey.size(), icon.size());
  for (int x = 0; x < icon.width(); ++x) {
    const QRgb got = grey.pixel(x, 0);
    const QRgb want = cases[x].grey;
    EXPECT_EQ(qAlpha(got), qAlpha(want)) << cases[x].kind;
    if (qAlpha(want) > 0) {
      EXPECT_NEAR(qRed(got), qRed(want), 1) << cases[x].kind;
      EXPECT_EQ(qRed(got), qGreen(got)) << cases[x].kind;
      EXPECT_EQ(qGreen(got), qBlue(got)) << cases[x].kind;
    }
  }
}

TEST(DisabledIcon, UndecodableBytesGiveNoPicture) {
  EXPECT_TRUE(DisabledIcon(QByteArrayView("not a picture")).isNull());
}

}  // namespace
}  // namespace tarvelo
