/*
 * Plays a user at the quick search window: keys go to the search box, and the tests read back the
 * listed rows, the status label, the clipboard and the productChosen signal. The fixture prepares
 * the index before it makes the window, so typed text can be answered from the start. type() takes
 * a change of the status text as the sign that an answer has come, which is why shownStatus_ has
 * to hold the text last seen.
 */
#include "search/quick_search_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "../skin/skin_test_support.h"
#include "catalogue/price_markup.h"
#include "quick_search_fixture.h"

namespace tarvelo {
namespace {

class QuickSearchWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    markups_[MarkupCategory::kCpu] = QStringLiteral("30");
    ASSERT_EQ(testing::Prepare(search_, db_.jetPath), QuickSearch::State::kReady);
    window_ = std::make_unique<QuickSearchWindow>(search_, markups_);
    window_->show();
    window_->focusSearchBox();
  }
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  // The widgets are looked up by object name, so a renamed one would give null here.
  QLineEdit* box() const { return window_->findChild<QLineEdit*>(QStringLiteral("编辑框_搜索")); }
  QString status() const {
    return window_->findChild<QLabel*>(QStringLiteral("透明标签_状态"))->text();
  }
  // Types `text` into the search box and waits for its answer.
  void type(const char* text) {
    QTest::keyClicks(box(), QString::fromUtf8(text));
    // The new answer must change the status text, or this wait runs into its limit. The list test
    // meets this with 3, 2 and then 1 match.
    ASSERT_TRUE(PumpEventsUntil([this] { return status() != shownStatus_; }));
    shownStatus_ = status();
  }

  testing::OpenedPriceDb db_;
  QuickSearch search_;
  PriceMarkups markups_;
  std::unique_ptr<QuickSearchWindow> window_;
  // Starts as the prompt of an empty box, so that the first type() waits for the text to move away
  // from it.
  QString shownStatus_ = QStringLiteral("输入品牌或型号的任意部分，多个词用空格分开");
};

TEST_F(QuickSearchWindowTest, ListsTheMatchesAsTheUserTypesWithTheMembersPrices) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("快速搜索"));
  EXPECT_EQ(status(), shownStatus_);
  type("i5");
  // The two Intel i5 processors and the notebook whose model contains i5-3210M. Adding 34 leaves
  // the 3470 and the 3450, and the 7 leaves only the former.
  EXPECT_EQ(window_->listedRows().size(), 3u);
  type(" 34");
  EXPECT_EQ(window_->listedRows().size(), 2u);
  type("7");
  EXPECT_EQ(
      window_->listedRows(),
      (std::vector<QStringList>{{"CPU", "", "Intel 酷睿i5 3470 3.2GHz 盒装", "3年", "1329"}}));
  EXPECT_EQ(status(), QStringLiteral("找到 1 个产品　回车打开，Ctrl+C 复制"));
  SaveScreen(RenderedWindow(window_.get()), QStringLiteral("quick_search_window"));

  // Selects the typed text so that the commit below replaces it instead of adding to it.
  QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
  // Chinese text arrives as an input method's commit, not as key presses.
  QInputMethodEvent chinese;
  chinese.setCommitString(QStringLiteral("不存在"));
  QCoreApplication::sendEvent(box(), &chinese);
  ASSERT_TRUE(PumpEventsUntil([this] { return window_->listedRows().empty(); }));
  EXPECT_EQ(status(), QStringLiteral("没有找到匹配的产品"));
}

TEST_F(QuickSearchWindowTest, EnterOpensTheCurrentRowAndCtrlCCopiesIt) {
  std::vector<SearchHit> chosen;
  QObject::connect(window_.get(), &QuickSearchWindow::productChosen,
                   [&chosen](const SearchHit& hit) { chosen.push_back(hit); });
  type("660");
  ASSERT_EQ(window_->listedRows().size(), 3u);
  // The first row is current; Down moves to the second while the typing stays in the box.
  QTest::keyClick(box(), Qt::Key_Down);
  QTest::keyClick(box(), Qt::Key_Return);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].brand, QStringLiteral("微星"));
  EXPECT_EQ(chosen[0].model, QStringLiteral("N660 TF 2GD5/OC"));
  // A widget has no focus while its window is inactive, so the focus counts only when the window
  // is active.
  EXPECT_TRUE(box()->hasFocus() || !window_->isActiveWindow());

  // Emptied first, so that text left from earlier cannot pass for the copied row.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("显卡\t微星\tN660 TF 2GD5/OC\t3年\t1699.5"));
  // The box's own selection is the box's to copy.
  box()->selectAll();
  QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("660"));

  auto* list = window_->findChild<QTreeWidget*>(QStringLiteral("超级列表框_结果"));
  // The second row is still selected from the Down key. With the first and third added, three
  // lines are copied, which have two line breaks between them.
  list->topLevelItem(0)->setSelected(true);
  list->topLevelItem(2)->setSelected(true);
  window_->copySelection();
  EXPECT_EQ(QGuiApplication::clipboard()->text().count('\n'), 2);  // the three chosen rows
}

TEST_F(QuickSearchWindowTest, ClearingTheBoxEmptiesTheList) {
  type("i5");
  QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box(), Qt::Key_Delete);
  // Read without pumping events: an empty box must clear the list at once, not after an answer.
  EXPECT_TRUE(window_->listedRows().empty());
  EXPECT_EQ(status(), QStringLiteral("输入品牌或型号的任意部分，多个词用空格分开"));
}

}  // namespace
}  // namespace tarvelo
