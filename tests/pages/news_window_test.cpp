/*
 * Drives the news popup through its two kinds of announcement, text and picture, and checks its
 * layout, its place on the screen, what it shows and which links a click opens. The fixture builds
 * a new window for every test around a shared URL recorder, so the outcome of a click is read from
 * the recorder's list. Tests find the controls by object name, send them mouse events directly and
 * then look at label text, pixmaps or a rendering of the whole window.
 */
#include "pages/news_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "../platform/literal_text.h"
#include "../platform/recording_url_opener.h"
#include "../skin/skin_test_support.h"

namespace tarvelo {
namespace {

// A banner of the size the picture box shows, with something to recognise in a screenshot.
QByteArray BannerBytes() {
  QImage image = SolidImage(200, 120, qRgb(0x20, 0x60, 0xC0));
  QPainter painter(&image);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("新品到货"));
  // Ends painting first, so the encoder reads an image on which no painter is still active.
  painter.end();
  return EncodedImage(image);
}

class NewsWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    window_ = std::make_unique<NewsWindow>(urls_);
    window_->show();
    // Handles the events that show() has posted, so a test starts from a window that has already
    // dealt with them.
    QCoreApplication::processEvents();
  }
  // The window goes before the base fixture takes down its part, the reverse of the order in
  // SetUp.
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  // Looks for QLabel unless told otherwise, as both the text and the picture are labels; the
  // layout test asks for plain QWidget to reach the group box too. Gives null when no child has
  // both the name and the type.
  template <typename Widget = QLabel>
  Widget* Control(const char* name) {
    return window_->findChild<Widget*>(QString::fromUtf8(name));
  }

  // Sends a left press and release straight to the control, without hit testing, so the picture
  // box gets its click although the transparent label overlaps it. The point (20, 20) is in the
  // control's own coordinates and lies inside both 200x120 labels.
  void Click(QWidget* control) {
    const QPoint at(20, 20);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Qt reports the buttons still down after the event, so a release of the only button carries
      // none.
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(control, &event);
    }
  }

  QImage Picture() const { return RenderedWindow(window_.get()); }

  // Shared with the window, so a test can read what was opened and clear the list between clicks.
  std::shared_ptr<RecordingUrlOpener> urls_ = std::make_shared<RecordingUrlOpener>();
  std::unique_ptr<NewsWindow> window_;
};

TEST_F(NewsWindowTest, LayoutAsCreated) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("广播新闻"));
  EXPECT_EQ(window_->size(), QSize(239, 178));

  struct Expected {
    const char* name;
    const char* parent;
    QRect geometry;
  };
  // Each geometry is relative to the parent, and a null parent stands for the window itself. The
  // label at (8, 15) in the group box at (11, 24) is thus at (19, 39) in the window.
  const Expected controls[] = {
      {"分组框1", nullptr, {11, 24, 216, 144}},
      {"图片框1", "分组框1", {5, 16, 200, 120}},
      {"透明标签1", "分组框1", {8, 15, 200, 120}},
  };
  for (const Expected& expected : controls) {
    SCOPED_TRACE(expected.name);
    QWidget* control = Control<QWidget>(expected.name);
    ASSERT_NE(control, nullptr);
    QWidget* parent = expected.parent ? Control<QWidget>(expected.parent) : window_.get();
    EXPECT_EQ(control->parentWidget(), parent);
    EXPECT_EQ(control->geometry(), expected.geometry);
  }

  // Skinned, with the frame registered at its alpha.
  const SkinWindowRecord* record = SkinRecordOf(window_.get());
  ASSERT_NE(record, nullptr);
  // Checked before the lookup below, which finds the single container under key 1, not at a
  // zero-based position.
  ASSERT_EQ(record->containers.size(), 1);
  const ContainerSkinRecord& frame = *record->containers.at(1);
  EXPECT_EQ(frame.window, Control<QWidget>("分组框1"));
  EXPECT_EQ(frame.outlineColour, 0xFFFFFFu);
  EXPECT_EQ(frame.alpha, 160);
}

TEST_F(NewsWindowTest, PlacedAtTheBottomRightOfTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // QRect::right() and bottom() name the last pixel inside, hence the + 1: a 1024x768 screen gives
  // 1023 + 1 - 250 = 774 and 767 + 1 - 235 = 533. With a window of 239x178 that leaves 11 pixels
  // to the right and 57 below.
  EXPECT_EQ(window_->pos(), QPoint(screen.right() + 1 - 250, screen.bottom() + 1 - 235));

  struct Case {
    QRect screen;
    QPoint corner;
  };
  // The second case has its origin at x = 1920, so the corner must count from there: 1920 + 1280 -
  // 250 = 2950.
  const Case cases[] = {
      {{0, 0, 1024, 768}, {774, 533}},
      {{1920, 0, 1280, 1024}, {2950, 789}},  // a primary screen right of another
  };
  for (const Case& c : cases) EXPECT_EQ(NewsWindowPlace(c.screen), c.corner);
}

TEST_F(NewsWindowTest, OpensEmptyWhenTheAnnouncementHasNoContent) {
  EXPECT_TRUE(Control("透明标签1")->text().isEmpty());
  EXPECT_TRUE(Control("图片框1")->pixmap().isNull());
  // No announcement has given a link yet, so there is nothing for the click to open.
  Click(Control("透明标签1"));
  EXPECT_TRUE(urls_->opened.isEmpty());
}

TEST_F(NewsWindowTest, TextAnnouncementShowsTheTextAndHidesThePicture) {
  window_->showTextAnnouncement(QStringLiteral("周末特惠，显示器九折"), "https://x.example/");
  EXPECT_EQ(Control("透明标签1")->text(), QStringLiteral("周末特惠，显示器九折"));
  EXPECT_TRUE(Control("透明标签1")->isVisible());
  EXPECT_FALSE(Control("图片框1")->isVisible());
}

// Refilled by every announcement, the window keeps no picture that it no longer shows.
TEST_F(NewsWindowTest, ATextAnnouncementDropsTheEarlierPicture) {
  window_->showPictureAnnouncement(BannerBytes(), "https://x.example/");
  // Without a picture here, the check for a null pixmap at the end would pass without proving
  // anything.
  ASSERT_FALSE(Control("图片框1")->pixmap().isNull());
  window_->showTextAnnouncement(QStringLiteral("周末特惠"), "https://x.example/");
  EXPECT_TRUE(Control("图片框1")->pixmap().isNull());
}

TEST_F(NewsWindowTest, AnAnnouncementIsShownAsItStandsNeverAsMarkup) {
  // Has to live through the loop, as it owns the temporary folder with the picture file that one
  // of the texts points at.
  const testing::OutsideTexts texts;
  for (const testing::OutsideText& text : texts.cases()) {
    SCOPED_TRACE(text.what);
    window_->showTextAnnouncement(text.text, QStringLiteral("http://example.com/"));
    EXPECT_EQ(Control("透明标签1")->text(), text.text);
    // text() returns the raw string even from a label that renders it as markup, so the size it is
    // shown at is compared as well.
    EXPECT_TRUE(testing::ShowsLiterally(Control("透明标签1")));
    Picture();  // painted too
  }
}

TEST_F(NewsWindowTest, PictureAnnouncementShowsThePictureBox) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool picture;
  };
  // Bytes that cannot be decoded still bring up the picture box, only without a pixmap in it.
  const Case cases[] = {
      {"a picture", BannerBytes(), true},
      {"a failed fetch", QByteArray(), false},
      {"bytes that are no image", QByteArray("<html>not found</html>"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // After a text announcement, so that showing the box is the announcement's doing.
    window_->showTextAnnouncement(QString(), QString());
    window_->showPictureAnnouncement(c.bytes, "https://x.example/");
    QLabel* box = Control("图片框1");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->pixmap().isNull(), !c.picture);
    if (c.picture) {
      EXPECT_EQ(box->pixmap().size(), QSize(200, 120));
    }
  }
}

TEST_F(NewsWindowTest, AClickOpensOnlyAWebAddress) {
  struct Case {
    const char* link;
    bool opens;
  };
  const Case cases[] = {
      {"https://shop.example.com/sale?id=7", true},
      {"http://127.0.0.1:8080/pcdiy/youhui/youhui.php", true},
      {"HTTPS://SHOP.EXAMPLE.COM/", true},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"C:\\Windows\\System32\\calc.exe", false},
      {"javascript:alert(1)", false},
      {"mailto:boss@example.com", false},
      {" https://shop.example.com/", false},
      {"http://", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Both kinds of announcement carry the link, and each is clicked on the control that it shows.
    for (const bool picture : {false, true}) {
      urls_->opened.clear();
      if (picture) {
        window_->showPictureAnnouncement(BannerBytes(), QString::fromUtf8(c.link));
        Click(Control("图片框1"));
      } else {
        window_->showTextAnnouncement(QStringLiteral("公告"), QString::fromUtf8(c.link));
        Click(Control("透明标签1"));
      }
      // Stops the test on a wrong count, since front() below must not be called on an empty list.
      ASSERT_EQ(urls_->opened.size(), c.opens ? 1 : 0);
      if (c.opens) {
        // Compared as QUrl, which lowercases scheme and host when parsing, so the link in capitals
        // matches too.
        EXPECT_EQ(urls_->opened.front(), QUrl(QString::fromUtf8(c.link)));
      }
    }
  }
}

// Saves a picture of each kind of popup and states no expectation of its own.
TEST_F(NewsWindowTest, Screens) {
  window_->showTextAnnouncement(QStringLiteral("新品到货：三代酷睿整机同行价再优惠，点击查看活动"),
                                "https://x.example/");
  SaveScreen(Picture(), QStringLiteral("news_window_text"));

  // A picture arrives in a popup of its own; the label stays empty over it.
  window_ = std::make_unique<NewsWindow>(urls_);
  window_->show();
  window_->showPictureAnnouncement(BannerBytes(), "https://x.example/");
  QCoreApplication::processEvents();
  SaveScreen(Picture(), QStringLiteral("news_window_picture"));
}

}  // namespace
}  // namespace tarvelo
