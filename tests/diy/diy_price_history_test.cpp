// The configurator with a price history: the chosen model's plot at the member's prices, none
// for a model the history does not know.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "diy_window_test_support.h"
#include "history/price_history.h"
#include "history/price_history_badge.h"
#include "history/price_recording.h"
#include "history/price_sparkline.h"

namespace tarvelo {
namespace {

// Feeds the window a price history with two versions of one graphics card before it opens. The
// base fixture's TearDown destroys the window first, so the window never outlives the history it
// points to.
class DiyPriceHistoryTest : public DiyWindowTest {
 protected:
  void SetUp() override {
    DiyWindowTest::SetUp();
    // Each call stores one version holding a single product, keyed by table, brand and model.
    const auto record = [this](const char* version, const char* price) {
      RecordPriceVersion(prices_.database(), QString::fromUtf8(version),
                         {{{QStringLiteral("显卡表"), QStringLiteral("影驰"), QStringLiteral("Y1")},
                           QString::fromUtf8(price)}},
                         QDateTime::currentDateTimeUtc());
    };
    // Recorded oldest first: the plot is expected as 1099, 999 and the change as 999 - 1099 =
    // -100.
    record("1", "1099");
    record("2", "999");
    // Must be set before openWindow, which copies the pointer into the window's setup.
    history_ = &prices_;
  }

  // Declared before the history, whose file path comes from it; destruction runs in reverse, so
  // the history goes before its folder.
  QTemporaryDir folder_;
  PriceHistory prices_{folder_.filePath(QStringLiteral("price_history.sqlite"))};
};

TEST_F(DiyPriceHistoryTest, TheChosenModelShowsItsPlot) {
  openWindow();
  choose(controls().组合框1, "P1");
  const DiyRowControls& graphics = row(DiyRowId::kGraphics);
  auto* badge = window_->findChild<PriceHistoryBadge*>(QStringLiteral("价格走势"));
  ASSERT_NE(badge, nullptr);
  choose(graphics.brand, "影驰");
  EXPECT_TRUE(badge->isVisible());
  EXPECT_EQ(badge->sparkline().prices(), (std::vector<double>{1099, 999}));
  EXPECT_EQ(badge->changeText(), QStringLiteral("较上版 -100"));
  // The brand's first model, C1, was never recorded, so the badge has to hide rather than keep
  // Y1's plot.
  choose(graphics.brand, "七彩虹");
  EXPECT_FALSE(badge->isVisible());
}

}  // namespace
}  // namespace tarvelo
