#include <gtest/gtest.h>

#include <QTest>

#include "diy_window_test_support.h"

namespace tarvelo {
namespace {

class DiyPreviewTest : public DiyWindowTest {
 protected:
  // Clicks the row's preview button and, unless told otherwise, waits for the picture's answer.
  void preview(DiyRowId id, bool wait = true) {
    QTest::mouseClick(row(id).preview, Qt::LeftButton);
    if (wait) waitForFetches();
  }
  QLabel* pictureBox() const { return controls().图片框_机箱图片; }
  bool showsPicture() const { return !pictureBox()->pixmap().isNull(); }
  QString status() const { return controls().透明标签状态->text(); }
};

TEST_F(DiyPreviewTest, APictureIsFetchedShownReplacedAndClosed) {
  openWindow();
  choose(controls().组合框1, "P1");

  preview(DiyRowId::kMainboard);
  EXPECT_TRUE(pictureBox()->isVisible());
  ASSERT_TRUE(showsPicture());
  // Larger than the box: fitted into it in its own proportions.
  EXPECT_EQ(pictureBox()->pixmap().size(), QSize(320, 240));
  EXPECT_EQ(status(), QStringLiteral("正在获取主板图片地址，请耐心稍等！"));
  SaveScreen(picture(), QStringLiteral("diy_window_preview"));

  preview(DiyRowId::kGraphics);
  EXPECT_EQ(pictureBox()->pixmap().size(), QSize(200, 150));
  EXPECT_EQ(status(), QStringLiteral("正在获取显卡图片地址，请耐心稍等！"));

  // Closed by its button, then by a click anywhere on the picture.
  QTest::mouseClick(controls().按钮_取消预览, Qt::LeftButton);
  EXPECT_FALSE(pictureBox()->isVisible());
  EXPECT_EQ(status(), QStringLiteral("图片已经关闭"));
  preview(DiyRowId::kGraphics);
  EXPECT_EQ(status(), QStringLiteral("正在获取显卡图片地址，请耐心稍等！"));
  QTest::mouseClick(pictureBox(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  EXPECT_FALSE(pictureBox()->isVisible());
  EXPECT_EQ(status(), QStringLiteral("图片已经关闭"));
}

TEST_F(DiyPreviewTest, NoAddressAFailedFetchOrNoImageShowAnEmptyBox) {
  openWindow();
  // Before any choice there is no address.
  preview(DiyRowId::kCase);
  EXPECT_TRUE(pictureBox()->isVisible());
  EXPECT_FALSE(showsPicture());
  EXPECT_EQ(status(), QStringLiteral("正在获取机箱图片地址，请耐心稍等！"));

  choose(controls().组合框1, "P1");
  const DiyRowControls& mainboard = row(DiyRowId::kMainboard);
  struct Case {
    const char* brand;
    const char* model;
  };
  const Case cases[] = {
      {"技嘉", "G1"},  // the host answers with bytes that are no picture
      {"华硕", "M2"},  // the model has no address
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    preview(DiyRowId::kMainboard);
    ASSERT_TRUE(showsPicture());
    choose(mainboard.brand, c.brand);
    choose(mainboard.model, c.model);
    preview(DiyRowId::kMainboard);
    EXPECT_TRUE(pictureBox()->isVisible());
    EXPECT_FALSE(showsPicture());
    choose(mainboard.brand, "华硕");  // back to M1, which has a picture
  }
}

TEST_F(DiyPreviewTest, ALaterPreviewSupersedesOneStillComingAndClosingDropsIt) {
  openWindow();
  choose(controls().组合框1, "P1");
  m1Gate_.close();
  preview(DiyRowId::kMainboard, false);
  EXPECT_TRUE(pictureBox()->isVisible());
  EXPECT_EQ(status(), QStringLiteral("正在获取主板图片地址，请耐心稍等！"));
  preview(DiyRowId::kGraphics);
  EXPECT_EQ(pictureBox()->pixmap().size(), QSize(200, 150));
  EXPECT_EQ(status(), QStringLiteral("正在获取显卡图片地址，请耐心稍等！"));

  // Closed while the mainboard's picture is coming: it never shows.
  preview(DiyRowId::kMainboard, false);
  QTest::mouseClick(controls().按钮_取消预览, Qt::LeftButton);
  m1Gate_.open();
  preview(DiyRowId::kGraphics);
  EXPECT_EQ(pictureBox()->pixmap().size(), QSize(200, 150)) << "the mainboard's answer was dropped";
}

TEST_F(DiyPreviewTest, TheWindowClosesAtOnceWithAPictureComing) {
  openWindow();
  choose(controls().组合框1, "P1");
  m1Gate_.close();
  preview(DiyRowId::kMainboard, false);
  // The route answers only once the window has gone.
  window_.reset();
}

TEST_F(DiyPreviewTest, AnUnreachableHostShowsAnEmptyBox) {
  catalogue_ = std::make_unique<DiyTestCatalogue>(DiyFixtureTables("http://127.0.0.1:1"));
  openWindowOn(QStringLiteral("http://127.0.0.1:1"));
  choose(controls().组合框1, "P1");
  preview(DiyRowId::kGraphics);
  EXPECT_TRUE(pictureBox()->isVisible());
  EXPECT_FALSE(showsPicture());
}

}  // namespace
}  // namespace tarvelo
