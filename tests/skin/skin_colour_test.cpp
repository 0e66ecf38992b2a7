/*
 * Checks the conversions between Colour, which keeps red in its lowest byte, and ARGB values or
 * QColor, which carry alpha as well.
 */
#include <gtest/gtest.h>

#include "skin/core/skin_records.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {
namespace {

TEST(SkinColour, ArgbFromColourSwapsRedAndBlueAndAddsAlpha) {
  struct Case {
    Colour colour;
    int alpha;
    quint32 argb;
  };
  const Case cases[] = {
      {0xDDCA22, 255, 0xFF22CADDu},  // ThemeColour
      {0x0000FF, 80, 0x50FF0000u},   // red
      {0xFFFFFF, 0, 0x00FFFFFFu},   {0x000000, 255, 0xFF000000u}, {0x123456, 0x7F, 0x7F563412u},
  };
  for (const Case& c : cases) {
    // 0x123456 has red 0x56, green 0x34 and blue 0x12, so with alpha 0x7F it becomes 0x7F563412;
    // the way back must return both parts, even at alpha 0.
    EXPECT_EQ(ArgbFromColour(c.colour, c.alpha), c.argb) << std::hex << c.colour;
    EXPECT_EQ(ColourFromArgb(c.argb), (ColourWithAlpha{c.colour, c.alpha})) << std::hex << c.argb;
  }
  EXPECT_EQ(ArgbFromColour(0x808080), 0xFF808080u);
}

TEST(SkinColour, QColorOfKeepsTheChannels) {
  const QColor colour = QColorOf(RgbColour(34, 202, 221), 160);
  EXPECT_EQ(colour.red(), 34);
  EXPECT_EQ(colour.green(), 202);
  EXPECT_EQ(colour.blue(), 221);
  EXPECT_EQ(colour.alpha(), 160);
  // ColourOf drops the alpha of 160; the channels 34, 202 and 221 are 0x22, 0xCA and 0xDD, giving
  // 0xDDCA22.
  EXPECT_EQ(ColourOf(colour), kDefaultThemeColour);
}

}  // namespace
}  // namespace tarvelo
