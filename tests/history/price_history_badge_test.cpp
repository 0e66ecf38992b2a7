/*
 * Checks the badge that shows a model's price history: a text for the last step and a small plot
 * of the recorded prices with the markup added. The fixture records six versions of one notebook,
 * and showModel makes the badge present them. The plot is checked both as a list of prices and as
 * rendered pixels.
 */
#include "history/price_history_badge.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../skin/skin_test_support.h"
#include "history/price_alerts.h"
#include "history/price_history.h"
#include "history/price_recording.h"
#include "history/price_sparkline.h"

namespace tarvelo {
namespace {

// Only the last two prices count, and a single price has no earlier one to compare with.
TEST(PriceChangeSincePrevious, SaysTheLastStep) {
  EXPECT_EQ(PriceChangeSincePrevious({5199}), QStringLiteral("首次记录"));
  EXPECT_EQ(PriceChangeSincePrevious({5199, 4999}), QStringLiteral("较上版 -200"));
  EXPECT_EQ(PriceChangeSincePrevious({4999, 5199.5}), QStringLiteral("较上版 +200.5"));
  EXPECT_EQ(PriceChangeSincePrevious({4999, 4999}), QStringLiteral("较上版 持平"));
}

class PriceHistoryBadgeTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    // The badge is already constructed at this point, yet its prices must include this markup, so
    // it has to read markups_ later and not copy it on construction.
    markups_[MarkupCategory::kNotebook] = "200";
    int version = 0;
    for (const char* price : {"4999", "5299", "4899", "4999", "4599", "4799"}) {
      // The counter is raised before the sum, so the versions are named 1301 to 1306 in the order
      // of the prices.
      RecordPriceVersion(history_.database(), QString::number(1300 + ++version),
                         {{kY480, QString::fromUtf8(price)}}, QDateTime::currentDateTimeUtc());
    }
  }

  const ModelKey kY480{"笔记本表", "联想", "Y480"};
  QTemporaryDir folder_;
  PriceHistory history_{folder_.filePath(QStringLiteral("price_history.sqlite"))};
  PriceMarkups markups_;
  QWidget parent_;
  // Declared last because it uses the history, the markups and the parent. It is also destroyed
  // first, which takes it off the parent's list of children; a parent destroyed earlier would try
  // to delete this member.
  PriceHistoryBadge badge_{history_, markups_, &parent_};
};

TEST_F(PriceHistoryBadgeTest, PlotsTheShownPricesOverTheKeptVersions) {
  parent_.show();
  badge_.showModel(kY480);
  EXPECT_TRUE(badge_.isVisible());
  EXPECT_EQ(badge_.sparkline().prices(), (std::vector<double>{5199, 5499, 5099, 5199, 4799, 4999}));
  EXPECT_EQ(badge_.changeText(), QStringLiteral("较上版 +200"));

  // Three image pixels per badge pixel, declared through the device pixel ratio, draw the same
  // layout in finer detail for the colour search below.
  QImage picture(badge_.size() * 3, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  picture.setDevicePixelRatio(3);
  badge_.render(&picture);
  SaveScreen(picture, QStringLiteral("history_plot"));
  // The highest price (the second) is marked red, the lowest (the fifth) green.
  const auto has = [&](QRgb colour) {
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor seen = picture.pixelColor(x, y);
        // A tolerance of less than 20 per channel leaves room for slight blending.
        if (std::abs(seen.red() - qRed(colour)) < 20 &&
            std::abs(seen.green() - qGreen(colour)) < 20 &&
            std::abs(seen.blue() - qBlue(colour)) < 20) {
          return true;
        }
      }
    }
    return false;
  };
  EXPECT_TRUE(has(qRgb(0xd0, 0x30, 0x30)));
  EXPECT_TRUE(has(qRgb(0x1a, 0x9e, 0x3a)));
}

TEST_F(PriceHistoryBadgeTest, StaysHiddenForAModelWithoutHistory) {
  // A child of a hidden parent is never visible, so without this the checks below would pass
  // whatever showModel did.
  parent_.show();
  badge_.showModel(ModelKey{"笔记本表", "联想", "never listed"});
  EXPECT_FALSE(badge_.isVisible());
  badge_.showModel(std::nullopt);
  EXPECT_FALSE(badge_.isVisible());
}

}  // namespace
}  // namespace tarvelo
