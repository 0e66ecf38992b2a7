/*
 * Checks the logistics window: an information panel lies over a browser until a button loads a
 * page. Two buttons each load their own page, and both put the panel away for the life of that
 * window. Pages come from the suite's shared local server, so a test presses a button, waits for
 * the load to end, and then checks the address, the server's log or the picture.
 */
#include "pages/logistics_window.h"

#include <QLabel>
#include <QPushButton>

#include "info_page_test_support.h"

namespace tarvelo {
namespace {

class LogisticsWindowTest : public InfoPageTest {
 protected:
  void SetUp() override {
    InfoPageTest::SetUp();
    window_ = std::make_unique<LogisticsWindow>(LogisticsSetup{WebHost(), TrackingUrl()});
    window_->show();
  }
  void TearDown() override {
    // Destroys the window and its browser before the base class takes down what they were shown
    // with.
    window_.reset();
    InfoPageTest::TearDown();
  }

  // The parcel-tracking page of the settings; the reference server's activities page stands in.
  static QUrl TrackingUrl() { return QUrl(WebHost() + QStringLiteral("/pcdiy/youhui/youhui.php")); }
  QUrl FreightUrl() const { return QUrl(WebHost() + QStringLiteral("/pcdiy/wuliu/wuliu.php")); }

  void Press(const char* button) {
    window_->findChild<QPushButton*>(QString::fromUtf8(button))->click();
  }

  std::unique_ptr<LogisticsWindow> window_;
};

TEST_F(LogisticsWindowTest, OpensWithTheInformationPanelOverAnEmptyBrowser) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("物流中心"));
  EXPECT_TRUE(window_->informationPanel()->isVisible());
  EXPECT_TRUE(window_->browser()->url().isEmpty());
  // The panel lies over the browser.
  const QWidget* group = window_->browser()->parentWidget();
  // Qt paints siblings in the order of the child list, so a higher index means lying on top.
  EXPECT_GT(group->children().indexOf(window_->informationPanel()),
            group->children().indexOf(window_->browser()));
  for (const char* picture : {"图片框3", "图片框28"}) {
    const auto* box = window_->findChild<QLabel*>(QString::fromUtf8(picture));
    EXPECT_EQ(box->pixmap().size(), box->size()) << picture;
  }
  SaveScreen(window_->grab().toImage(), QStringLiteral("info_logistics_window"));
}

TEST_F(LogisticsWindowTest, EachButtonPutsThePanelAwayAndReplacesThePage) {
  Press("按钮5");
  EXPECT_FALSE(window_->informationPanel()->isVisible());
  // The wait begins listening only now. That works because the load ends through the event loop,
  // which must not run between the press and this line.
  ASSERT_TRUE(Loaded(window_->browser()));
  EXPECT_EQ(window_->browser()->url(), TrackingUrl());

  // The first page must be painted before it is grabbed; otherwise the later comparison could pass
  // merely because this page appeared late.
  ASSERT_TRUE(ShowsAPage(window_->browser()));
  const QImage trackingPage = window_->browser()->grab().toImage();
  Press("按钮3");
  EXPECT_FALSE(window_->informationPanel()->isVisible());
  ASSERT_TRUE(Loaded(window_->browser()));
  EXPECT_EQ(window_->browser()->url(), FreightUrl());
  EXPECT_TRUE(Served("/pcdiy/wuliu/wuliu.php"));
  EXPECT_EQ(window_->browser()->title(), QStringLiteral("物流信息"));
  EXPECT_TRUE(PictureChanges(window_->browser(), trackingPage));
  SaveScreen(window_->grab().toImage(), QStringLiteral("info_logistics_window_freight"));

  // The panel stays away however often the buttons are pressed.
  Press("按钮5");
  EXPECT_FALSE(window_->informationPanel()->isVisible());
  ASSERT_TRUE(Loaded(window_->browser()));
  EXPECT_EQ(window_->browser()->url(), TrackingUrl());
}

TEST_F(LogisticsWindowTest, AWindowOpenedAgainShowsThePanelAgain) {
  Press("按钮3");
  // The new window is built before the assignment destroys the old one, so both exist for a
  // moment; the hidden panel of the first must not carry over.
  window_ = std::make_unique<LogisticsWindow>(LogisticsSetup{WebHost(), TrackingUrl()});
  window_->show();
  EXPECT_TRUE(window_->informationPanel()->isVisible());
}

}  // namespace
}  // namespace tarvelo
