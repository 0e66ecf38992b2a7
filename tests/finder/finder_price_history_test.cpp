// The finders' details with a price history: the plot of the selected model, and a window
// exactly as without history while the history knows nothing of the model.
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "catalogue/price_markup.h"
#include "finder/notebook_window.h"
#include "finder/phone_window.h"
#include "finder_window_support.h"
#include "history/price_history.h"
#include "history/price_history_badge.h"
#include "history/price_recording.h"
#include "history/price_sparkline.h"

namespace tarvelo {
namespace {

// Serves both as the text searched for in the list and as the model of the recorded prices, so the
// clicked row and the history name the same notebook.
const QString kY480 = QStringLiteral("IdeaPad Y480N-IFI i5-3210M");

class FinderPriceHistoryTest : public testing::FinderWindowTest {
 protected:
  // The base class opens the demo catalogue that OpenWindow needs, so it goes first. The markup of
  // 200 makes the plotted prices differ from the recorded ones.
  void SetUp() override {
    FinderWindowTest::SetUp();
    markups_[MarkupCategory::kNotebook] = "200";
  }

  // A null history gives the window without history that the comparison below starts from. The
  // picture function returns no bytes, so no test here depends on the network.
  void OpenWindow(PriceHistory* history) {
    Open(std::make_unique<NotebookWindow>(
        NotebookWindowSetup{db_->records, markups_, boxes_,
                            [](const QString&, HttpCancel&) { return QByteArray(); }, history}));
  }
  // Searches "Y480" and selects its row.
  void SelectY480() {
    QTest::keyClicks(Control<QLineEdit>("编辑框1"), QStringLiteral("Y480"));
    Click("按钮1");
    ClickRow("超级列表框1", 1, kY480);
    WaitForPicture();
  }
  // Records the price without the markup, under table, brand and model. One call makes one
  // version, so a plot of two points takes two calls.
  void Record(const char* version, const char* price) {
    RecordPriceVersion(
        history_.database(), QString::fromUtf8(version),
        {{{QStringLiteral("笔记本表"), QStringLiteral("联想"), kY480}, QString::fromUtf8(price)}},
        QDateTime::currentDateTimeUtc());
  }

  // The order of these members matters: the history's file lies in the folder, so the folder is
  // made first and removed last. The window uses the history, and TearDown destroys it before
  // either goes.
  PriceMarkups markups_;
  QTemporaryDir folder_;
  PriceHistory history_{folder_.filePath(QStringLiteral("price_history.sqlite"))};
};

// The plot shows what the customer would pay: 5299 + 200 = 5499 and 4999 + 200 = 5199. The change
// stays -300, since both versions get the same markup.
TEST_F(FinderPriceHistoryTest, TheDetailsPlotTheSelectedModelsShownPrices) {
  Record("1305", "5299");
  Record("1306", "4999");
  OpenWindow(&history_);
  SelectY480();
  const auto* badge = Control<PriceHistoryBadge>("价格走势");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->isVisible());
  EXPECT_EQ(badge->sparkline().prices(), (std::vector<double>{5499, 5199}));
  EXPECT_EQ(badge->changeText(), QStringLiteral("较上版 -300"));
  SaveScreen(Picture(), QStringLiteral("history_notebook_details"));
}

// The second window gets a history in which nothing was recorded. Its badge exists but is hidden,
// and the pictures must match pixel for pixel, so a gap left for the badge would fail.
TEST_F(FinderPriceHistoryTest, WithoutTheModelsHistoryTheWindowIsAsWithoutHistory) {
  OpenWindow(nullptr);
  SelectY480();
  const QImage without = Picture();
  OpenWindow(&history_);
  SelectY480();
  EXPECT_FALSE(Control<PriceHistoryBadge>("价格走势")->isVisible());
  EXPECT_EQ(Picture(), without);
}

// The phone list names a model once per brand (苹果 and 合约机 both sell an iPhone 5 16G): each
// row plots its own.
TEST_F(FinderPriceHistoryTest, APhoneRowPlotsTheModelOfItsBrand) {
  const auto phone = [](const char* brand, const char* price) {
    return PricedRow{
        {QStringLiteral("手机表"), QString::fromUtf8(brand), QStringLiteral("iPhone 5 16G")},
        QString::fromUtf8(price)};
  };
  RecordPriceVersion(history_.database(), "1305", {phone("苹果", "5000"), phone("合约机", "5100")},
                     QDateTime::currentDateTimeUtc());
  RecordPriceVersion(history_.database(), "1306", {phone("苹果", "5288"), phone("合约机", "4999")},
                     QDateTime::currentDateTimeUtc());
  Open(std::make_unique<PhoneWindow>(PhoneWindowSetup{
      db_->records, boxes_, [](const QString&, HttpCancel&) { return QByteArray(); }, &history_}));
  Click("按钮6");
  const auto* badge = Control<PriceHistoryBadge>("价格走势");
  // Skips one equal row, so the second iPhone 5 16G, that of 合约机, is clicked. The phone prices are
  // plotted as recorded, since this window is given no markup.
  ClickRow("超级列表框_手机列表", 0, QStringLiteral("iPhone 5 16G"), false, 1);
  EXPECT_EQ(badge->sparkline().prices(), (std::vector<double>{5100, 4999}));
  // Going back to the first row shows that the plot follows the selection, even though the model's
  // name stays the same.
  ClickRow("超级列表框_手机列表", 0, QStringLiteral("iPhone 5 16G"));
  EXPECT_EQ(badge->sparkline().prices(), (std::vector<double>{5000, 5288}));
  EXPECT_TRUE(badge->isVisible());
  WaitForPicture();
}

}  // namespace
}  // namespace tarvelo
