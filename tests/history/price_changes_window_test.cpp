/*
 * Drives the price changes window as a user would: four changes are turned into rows, shown,
 * sorted by clicks on the header and copied with a button. The results are read back from the list
 * in its current order and from the clipboard, so sorting and copying are checked through the
 * widgets themselves.
 */
#include "history/price_changes_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include "../skin/skin_test_support.h"

namespace tarvelo {
namespace {

class PriceChangesWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    window_ = std::make_unique<PriceChangesWindow>();
    PriceMarkups markups;
    // Only the CPU row is affected: 699 and 649 are shown as 709 and 659, which makes the fall of
    // 50 a -7.1% change, where the stored prices would give -7.2%.
    markups[MarkupCategory::kCpu] = "10";
    const auto change = [](const char* table, const char* model, PriceChangeKind kind,
                           const char* before, const char* after) {
      return PriceChange{{QString::fromUtf8(table), QString(), QString::fromUtf8(model)},
                         kind,
                         QString::fromUtf8(before),
                         QString::fromUtf8(after)};
    };
    window_->showChanges(
        QStringLiteral("数据库版本 1306 → 1307　价格变动：降价2 涨价1 新品1 下架0"),
        PriceChangeRows({change("CPU表", "i3 2120", PriceChangeKind::kFell, "699", "649"),
                         change("内存表", "DDR3 4G", PriceChangeKind::kRose, "199", "259"),
                         change("显卡表", "GTX 650", PriceChangeKind::kNew, "", "799"),
                         change("硬盘表", "1T", PriceChangeKind::kFell, "459", "449")},
                        markups));
    window_->show();
  }
  void TearDown() override {
    // The window is destroyed while the skin it was built under is still set up.
    window_.reset();
    SkinTest::TearDown();
  }

  QStringList Column(int column) const {
    QStringList texts;
    for (const QStringList& row : window_->listedRows()) texts << row[column];
    return texts;
  }
  void ClickHeader(int column) {
    // The lookup goes by object name, so renaming the list in the window means changing it here as
    // well.
    auto* list = window_->findChild<QTreeWidget*>(QStringLiteral("超级列表框_变动"));
    QHeaderView* header = list->header();
    // The click goes to the viewport, which is what receives a header's mouse events, and
    // sectionViewportPosition gives the column's left edge in the viewport's own coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }

  std::unique_ptr<PriceChangesWindow> window_;
};

TEST_F(PriceChangesWindowTest, SortsByTableAndByTheFiguresAsNumbers) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("价格变动"));
  // First by table (the kind's name), as opened.
  EXPECT_EQ(Column(2), (QStringList{"i3 2120", "DDR3 4G", "GTX 650", "1T"}));
  ClickHeader(5);  // 差价: numbers, not texts ("-50" before "-10"); new models last
  const QStringList byDifference = Column(5);
  // Only three rows are compared because the fourth, the new model, has no difference to show.
  EXPECT_EQ(byDifference.mid(0, 3), (QStringList{"-50", "-10", "+60"}));
  ClickHeader(6);  // 幅度
  // These are -50 of 709, -10 of 459 and +60 of 199, each rounded to one decimal.
  EXPECT_EQ(Column(6).mid(0, 3), (QStringList{"-7.1%", "-2.2%", "+30.2%"}));
  SaveScreen(RenderedWindow(window_.get()), QStringLiteral("history_changes_window"));
}

TEST_F(PriceChangesWindowTest, CopiesTheListInItsOrderWithTheMarkupApplied) {
  // The copied text follows the list's current order, so after this click the row with -50 has to
  // come right after the header.
  ClickHeader(5);
  auto* copy = window_->findChild<QPushButton*>(QStringLiteral("按钮_复制"));
  // The test ends here if the button is missing, since the next lines dereference it.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), QStringLiteral("复制为文本"));
  QTest::mouseClick(copy, Qt::LeftButton);
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("类别\t品牌\t型号\t原价\t现价\t差价\t幅度\t状态"));
  EXPECT_EQ(lines[1], QStringLiteral("CPU\t\ti3 2120\t709\t659\t-50\t-7.1%\t降价"));
}

}  // namespace
}  // namespace tarvelo
