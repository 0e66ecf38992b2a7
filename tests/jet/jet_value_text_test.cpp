/*
 * Checks the text shown for numbers, dates, booleans, GUIDs and binary values, comparing each
 * result with an exact string.
 */
#include <gtest/gtest.h>

#include "jet/jet_value_text.h"

namespace {

using namespace tarvelo;

TEST(JetValueText, NumbersReadAsText) {
  struct Case {
    double value;
    const char* text;
  };
  // Fifteen significant digits are the limit: 0.1 + 0.2 loses its stray last digits, and 1e15,
  // which needs sixteen, turns to exponent form.
  const Case doubles[] = {
      {444.555, "444.555"}, {0, "0"},
      {-0.0, "0"},          {3.5, "3.5"},
      {1e20, "1E+20"},      {1e-5, "1E-05"},
      {0.0001, "0.0001"},   {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},      {0.1 + 0.2, "0.3"},
      {-2.25, "-2.25"},
  };
  for (const Case& c : doubles) EXPECT_EQ(JetDoubleText(c.value), QLatin1String(c.text)) << c.text;

  EXPECT_EQ(JetSingleText(1.1f), QStringLiteral("1.1"));
  // Plain widening of 1.1f would show as 1.10000002384186, so the conversion has to drop the
  // digits a single cannot hold.
  EXPECT_EQ(JetDoubleText(JetSingleAsDouble(1.1f)), QStringLiteral("1.1"));
  EXPECT_EQ(JetDoubleText(JetSingleAsDouble(3.14159265f)), QStringLiteral("3.141593"));
}

TEST(JetValueText, DatesReadAsText) {
  struct Case {
    double oleDate;
    const char* text;
  };
  // Day 0 is 1899/12/30. For -1.25 the whole part goes back one day to 12/29 and the 0.25 adds six
  // hours.
  const Case cases[] = {
      {27293.0, "1974/9/21"},  // midnight: the date alone
      {40311.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0, "2010/5/13 14:05:09"},
      {0.3541666666666667, "8:30:00"},  // day zero: the time alone
      {0.0, "0:00:00"},
      {-1.25, "1899/12/29 6:00:00"},      // before day zero the fraction still adds
      {1.0 - 0.1 / 86400, "1899/12/31"},  // rounds up into the next day
      {1e300, "1E+300"},                  // not a date: shown as the number
  };
  for (const Case& c : cases) EXPECT_EQ(JetDateText(c.oleDate), QLatin1String(c.text)) << c.text;
}

TEST(JetValueText, OtherKindsReadAsText) {
  EXPECT_EQ(JetBooleanText(true), QStringLiteral("True"));
  EXPECT_EQ(JetBooleanText(false), QStringLiteral("False"));
  // The first three groups are stored low byte first, so 33221100 reads as 00112233; the last
  // eight bytes keep their order.
  const QByteArray guid = QByteArray::fromHex("33221100554477668899aabbccddeeff");
  EXPECT_EQ(JetGuidText(guid), QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
  EXPECT_EQ(JetBinaryText(QByteArray("\x01\xAB", 2)), QStringLiteral("01AB"));
}

}  // namespace
