/*
 * Checks that the contact window takes its texts, links and pictures from the settings and opens
 * links through the URL opener it is given. The fixture writes some settings to a temporary file,
 * leaves the others at their defaults, and builds the window on top. Tests find controls by object
 * name, click them with synthetic mouse events and read the addresses that the recording opener
 * has collected, so no browser is started.
 */
#include "pages/contact_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

#include "../platform/recording_url_opener.h"
#include "../skin/skin_test_support.h"
#include "base/settings.h"

namespace tarvelo {
namespace {

class ContactWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    // The values are written before the window is made, so it can read them while it builds its
    // controls. Settings not written here keep their defaults, which is why the tests compare
    // those with `defaultValue`.
    settings_ = std::make_unique<Settings>(folder_.filePath(QStringLiteral("tarvelo.ini")));
    settings_->setText(setting::ManagerImUrl, QStringLiteral("https://im.test/manager"));
    settings_->setText(setting::ManagerImNumber, QStringLiteral("700001"));
    settings_->setText(setting::Directions, QStringLiteral("地铁B口"));
    settings_->setText(setting::StreetAddress, QStringLiteral("测试路 1 号"));
    settings_->setText(setting::CompanySiteName, QStringLiteral("company.test"));
    window_ = std::make_unique<ContactWindow>(*settings_, urls_);
    window_->show();
  }
  void TearDown() override {
    // The window goes first, while the settings it was built on and the skin set up by the base
    // class are still there.
    window_.reset();
    SkinTest::TearDown();
  }

  // Gives null when no label has that name, and callers use the result unchecked, so renaming a
  // control in the window breaks these tests.
  QLabel* Control(const char* name) const {
    return window_->findChild<QLabel*>(QString::fromUtf8(name));
  }

  // Sends press and release straight to the control, without hit testing, so a control covered by
  // another one still gets the click. The release reports no button as held, as Qt does once the
  // last one is up.
  static void Click(QWidget* control) {
    const QPoint at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
  }

  QTemporaryDir folder_;
  std::unique_ptr<Settings> settings_;
  std::shared_ptr<RecordingUrlOpener> urls_ = std::make_shared<RecordingUrlOpener>();
  std::unique_ptr<ContactWindow> window_;
};

TEST_F(ContactWindowTest, EveryValueComesFromTheSettings) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("联系我们"));
  // Covers a caption joined to a value, a fixed caption, a bare value, and directions set one
  // character to a line: four characters give three line breaks.
  const struct {
    const char* control;
    QString text;
  } cases[] = {
      {"透明标签32", QStringLiteral("   部门经理\n700001")},
      {"透明标签39", QStringLiteral("   销售客服\n") + setting::SalesImNumber.defaultValue},
      {"超级链接框1", QStringLiteral("公司网站 company.test")},
      {"超级链接框2", QStringLiteral("官方网站 ") + setting::OfficialSiteName.defaultValue},
      {"超级链接框6", QStringLiteral("淘宝店")},
      {"透明标签36", QStringLiteral("测试路 1 号")},
      {"透明标签47", QStringLiteral("地\n铁\nB\n口")},
  };
  for (const auto& c : cases) EXPECT_EQ(Control(c.control)->text(), c.text) << c.control;
  SaveScreen(RenderedWindow(window_.get()), QStringLiteral("info_contact_window"));
}

TEST_F(ContactWindowTest, PicturesAndLinksOpenTheirAddressesWithTheUrlHandler) {
  const struct {
    const char* control;
    QUrl address;
  } cases[] = {
      {"QQ在线1", QUrl(QStringLiteral("https://im.test/manager"))},
      {"QQ在线3", QUrl(setting::SalesImUrl.defaultValue)},
      {"淘宝在线1", QUrl(setting::ShopMessengerUrl.defaultValue)},
      {"超级链接框3", QUrl(setting::MicroblogUrl.defaultValue)},
      {"超级链接框6", QUrl(setting::ShopUrl.defaultValue)},
      {"超级链接框1", QUrl(setting::CompanySiteUrl.defaultValue)},
      {"超级链接框2", QUrl(setting::OfficialSiteUrl.defaultValue)},
  };
  for (const auto& c : cases) {
    // Cleared before each click, so the comparison proves that this click opened exactly one
    // address, not that it was opened earlier.
    urls_->opened.clear();
    Click(Control(c.control));
    EXPECT_EQ(urls_->opened, QList<QUrl>{c.address}) << c.control;
  }
  // The map and the labels open nothing.
  urls_->opened.clear();
  for (const char* inert : {"图片框5", "图片框6", "透明标签36"}) Click(Control(inert));
  EXPECT_TRUE(urls_->opened.isEmpty());
}

TEST_F(ContactWindowTest, PicturesFillTheirBoxes) {
  for (const char* box : {"图片框5", "图片框6", "QQ在线1", "QQ在线3", "淘宝在线1"}) {
    EXPECT_EQ(Control(box)->pixmap().size(), Control(box)->size()) << box;
  }
  // The second picture is a child of the first, so its position is relative to it and it moves
  // along with it.
  EXPECT_EQ(Control("图片框6")->parentWidget(), Control("图片框5"));
}

}  // namespace
}  // namespace tarvelo
