/*
 * Checks how icon pixels are turned grey, and how a skinned QToolBar is listed, reports its
 * buttons and decides when to render again. The icon cases need no window. The others share a
 * fixture whose build has to run first, as it creates the toolbar and its actions and then
 * installs the skin; after that, mouse and size events mark the toolbar's record stale and a paint
 * clears the mark.
 */
#include "skin/controls/toolbar.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "controls_test_window.h"
#include "skin/controls/toolbar_painter.h"

namespace tarvelo {
namespace {

using ToolbarSkinTest = ControlsTest;

// Toolbars are numbered under kKjLbId; their kHwLbId stays 0, so the lookup used for other
// controls would not find them.
ToolbarSkinRecord& ToolbarRecord(SkinWindowRecord& owner, const QWidget* toolbar) {
  return static_cast<ToolbarSkinRecord&>(
      **owner.toolbars.at(IndexProperty(toolbar, prop::kKjLbId)));
}

QIcon ColouredIcon(QRgb colour) {
  QImage image = SolidImage(16, 16, colour);
  return QIcon(QPixmap::fromImage(image));
}

// Equal channels, black included, come out transparent. Other colours become the plain mean, cut
// to a whole number: (30 + 60 + 90) / 3 = 60, and 31 / 3 = 10. The indeterminate state adds 20 to
// red, giving 80, 60, 60.
TEST(GreyIcon, KeysBlackAndGreyAndGreysTheRest) {
  const struct {
    const char* name;
    QRgb source;
    int state;
    QRgb expected;  // transparent: the key
  } cases[] = {
      {"black", qRgb(0, 0, 0), 0, qRgba(0, 0, 0, 0)},
      {"grey", qRgb(120, 120, 120), 0, qRgba(0, 0, 0, 0)},
      {"colour", qRgb(30, 60, 90), kButtonEnabled, qRgb(60, 60, 60)},
      {"truncated", qRgb(10, 10, 11), 0, qRgb(10, 10, 10)},
      {"indeterminate", qRgb(30, 60, 90), kButtonIndeterminate, qRgb(80, 60, 60)},
      {"transparent", qRgba(0, 0, 0, 0), 0, qRgba(0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage target(4, 4, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter p(&target);
    // The 2 x 2 icon is drawn at (1, 1), so pixel (0, 0) lies outside it and must stay untouched.
    GreyIcon(p, 1, 1, SolidImage(2, 2, c.source), c.state, kToolbarLook);
    p.end();
    EXPECT_EQ(target.pixel(1, 1), c.expected);
    EXPECT_EQ(target.pixel(0, 0), qRgba(0, 0, 0, 0));
  }
}

class ToolbarWindowTest : public ToolbarSkinTest {
 protected:
  void build() {
    toolbar_ = add<QToolBar>({10, 40, 380, 60});
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    open_ = toolbar_->addAction(ColouredIcon(qRgb(200, 40, 40)), QStringLiteral("打开"));
    checked_ = toolbar_->addAction(ColouredIcon(qRgb(40, 160, 40)), QStringLiteral("选中"));
    checked_->setCheckable(true);
    checked_->setChecked(true);
    // The separator counts as a button in the reported list, which puts the disabled action at
    // index 3.
    toolbar_->addSeparator();
    disabled_ = toolbar_->addAction(ColouredIcon(qRgb(40, 40, 200)), QStringLiteral("禁用"));
    disabled_->setEnabled(false);
    skinAndShow();
  }
  QToolBar* toolbar_ = nullptr;
  QAction* open_ = nullptr;
  QAction* checked_ = nullptr;
  QAction* disabled_ = nullptr;
};

TEST_F(ToolbarWindowTest, ListedUnderItsOwnPropertiesWithTheButtonsAsThePlatformReportsThem) {
  build();
  EXPECT_EQ(IndexProperty(toolbar_, prop::kKjLbId), 1);
  EXPECT_EQ(IndexProperty(toolbar_, prop::kKjFuId), WindowIndexOf(window_.get()));
  EXPECT_NE(ProcProperty(toolbar_, prop::kKjHProc), nullptr);
  EXPECT_EQ(IndexProperty(toolbar_, prop::kHwLbId), 0);
  const QList<ToolbarButton> buttons = ToolbarButtons(toolbar_);
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_EQ(buttons[0].text, QStringLiteral("打开"));
  // The state is a set of bits: here exactly enabled and checked are expected, while for the
  // disabled button only the enabled bit is tested.
  EXPECT_EQ(buttons[1].state, kButtonEnabled | kButtonChecked);
  EXPECT_EQ(buttons[2].style, kStyleSeparator);
  EXPECT_EQ(buttons[3].state & kButtonEnabled, 0);
}

TEST_F(ToolbarWindowTest, RendersAgainOnlyAfterMouseOrSizeChanges) {
  build();
  ToolbarSkinRecord& entry = ToolbarRecord(record(), toolbar_);
  EXPECT_FALSE(entry.cacheStale) << "rendered by the first paint";
  // Cleared so that a full repaint left over from showing the window does not mix with the
  // toolbar's own flag.
  record().fullRepaint = false;
  toolbar_->repaint();
  EXPECT_FALSE(entry.cacheStale);
  QWidget* button = toolbar_->widgetForAction(open_);
  // The event goes to the child button, yet the toolbar's record must notice it. The flag is read
  // without settle, before a queued paint could clear it.
  QTest::mouseMove(button, QPoint(5, 5));
  EXPECT_TRUE(entry.cacheStale);
  EXPECT_TRUE(entry.mouseTracked);
  toolbar_->repaint();
  EXPECT_FALSE(entry.cacheStale);
  toolbar_->resize(toolbar_->width() - 10, toolbar_->height());
  EXPECT_TRUE(entry.cacheStale);
}

TEST_F(ToolbarWindowTest, ScreensOfAToolbar) {
  build();
  QTest::mouseMove(toolbar_->widgetForAction(open_), QPoint(8, 8));
  settle();
  toolbar_->repaint();
  SaveScreen(screen(), QStringLiteral("controls_toolbar"));
  // The button's geometry is relative to the toolbar, so it indexes the published picture
  // directly, but the screen needs the toolbar's origin added.
  const QRect hot = toolbar_->widgetForAction(open_)->geometry();
  const QPoint top(hot.left() + hot.width() / 2, hot.top());
  // The hot button is outlined on the screen, from the picture the toolbar published.
  const QRgb outline = published(toolbar_).pixel(top);
  EXPECT_NE(outline, CaptureControlBackdrop(toolbar_, toolbar_->rect()).pixel(top));
  EXPECT_TRUE(Near(screen().pixel(toolbar_->geometry().topLeft() + top), outline));
}

}  // namespace
}  // namespace tarvelo
