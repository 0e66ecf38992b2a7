#include "update/progress_display.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(ProgressBarPosition, ScalesToTenThousandAndTruncates) {
  struct Case {
    qint64 total, received;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {0, 5000, std::nullopt},  // no length announced: the bar stays where it was
      {30000, 10240, 3413},     // 3413.33 truncated
      {30000, 30000, 10000},
      {3'000'000'000, 2'999'999'999, 9999},  // beyond 32 bits without overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressBarPosition(c.total, c.received), c.expected) << c.total << " " << c.received;
  }
}

}  // namespace
}  // namespace tarvelo
