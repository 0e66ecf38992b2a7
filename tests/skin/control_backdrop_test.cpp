/*
 * Checks how controls find their place in a skinned window, which backdrop they are given and how
 * their pictures reach the window's composite buffer. The fixture swaps the window buffer for an
 * image whose colours encode coordinates, so a copy taken from the wrong place differs in its
 * pixels. Capturing reads that buffer and adds the tint of the container around the control;
 * publishing writes to the composite buffer and spares the child controls. The last test needs no
 * skin and covers client areas and tab bodies only.
 */
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_geometry.h"
#include "skin/skin_engine.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

// Every pixel of the window buffer tells where it came from: red = x, green = y.
QImage CoordinateImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) {
    // The pixel at (30, 50) is (30, 50, 100). Red starts again at 0 from x = 256, so columns 256
    // to 299 of the 300 wide window repeat the reds 0 to 43.
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 100));
  }
  return image;
}

// The image comes in by value, so painting on it leaves the caller's picture as it was. The
// painter is a temporary that ends with its statement, before the image is returned.
QImage Tinted(QImage image, Colour colour, int alpha) {
  QPainter(&image).fillRect(image.rect(), QColorOf(colour, alpha));
  return image;
}

// A skinned 300 x 200 window: a group box at (20, 30) holding a button at (10, 20), a second
// group box inside the first, and a plain button straight on the window.
class ControlBackdropTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(300, 200);
    group = new QGroupBox(window.get());
    group->setGeometry(20, 30, 150, 100);
    button = new QPushButton(group);
    button->setGeometry(10, 20, 60, 25);
    inner = new QGroupBox(group);
    inner->setGeometry(80, 40, 60, 50);
    loose = new QPushButton(window.get());
    loose->setGeometry(200, 10, 40, 20);
    // The window must be skinned before its containers are registered: SkinContainer does nothing
    // for a control on an unskinned window.
    InstallSkin(window.get());
    // The order of these two calls gives the indices: the outer group box becomes container 1, the
    // inner one container 2.
    SkinContainer(group, true, 0xFFFFFF, 160);
    SkinContainer(inner, true, 0x0000FF, 100);
    record = SkinRecord(1);
    // Set after the installation, so the known picture is the one the captures read.
    record->windowBuffer = CoordinateImage(300, 200);
  }
  void TearDown() override {
    window.reset();
    SkinTest::TearDown();
  }

  std::unique_ptr<QWidget> window;
  QGroupBox* group = nullptr;
  QPushButton* button = nullptr;
  QGroupBox* inner = nullptr;
  QPushButton* loose = nullptr;
  // Belongs to the skin state, not to the fixture, and is of no use once the window is gone.
  SkinWindowRecord* record = nullptr;
};

TEST_F(ControlBackdropTest, GeometryRelativeToWindowAndAncestor) {
  // The offsets add up along the parents: (20, 30) for the group box plus (10, 20) for the button
  // gives (30, 50). For the inner box it is (20 + 80, 30 + 40) = (100, 70).
  EXPECT_EQ(ControlRectInWindow(button), QRect(30, 50, 60, 25));
  EXPECT_EQ(ControlRectInAncestor(button), QRect(10, 20, 60, 25));
  EXPECT_EQ(ControlRectInWindow(inner), QRect(100, 70, 60, 50));
  EXPECT_EQ(ControlRectInAncestor(inner), QRect(80, 40, 60, 50));
  EXPECT_EQ(ControlRectInWindow(window.get()), QRect(0, 0, 300, 200));
  const SkinnedAncestor ancestor = NearestSkinnedAncestor(button);
  EXPECT_EQ(ancestor.record, SkinRecord(1));
  EXPECT_EQ(ancestor.container, 1);
  EXPECT_EQ(ancestor.window, group);
  // Index 0 stands for a control that lies straight on the window, with no container between.
  EXPECT_EQ(NearestSkinnedAncestor(loose).container, 0);
}

TEST_F(ControlBackdropTest, AControlInsideAGroupBoxGetsTheBodyUnderItWithTheTint) {
  const QImage backdrop = CaptureControlBackdrop(button, QRect(0, 0, 60, 25));
  EXPECT_EQ(backdrop, Tinted(record->windowBuffer.copy(30, 50, 60, 25), 0xFFFFFF, 160));

  // A part of the control: the copy starts at the rectangle's origin.
  EXPECT_EQ(CaptureControlBackdrop(button, QRect(5, 4, 10, 6)),
            Tinted(record->windowBuffer.copy(35, 54, 10, 6), 0xFFFFFF, 160));

  // Straight on the window: the body alone.
  EXPECT_EQ(CaptureControlBackdrop(loose, QRect(0, 0, 40, 20)),
            record->windowBuffer.copy(200, 10, 40, 20));
}

TEST_F(ControlBackdropTest, AGroupBoxTintsOnlyItsPanelAndShowsTheOuterTintAroundIt) {
  const QImage own = CaptureControlBackdrop(group, QRect(0, 0, 150, 100));
  const QImage body = record->windowBuffer.copy(20, 30, 150, 100);
  const QImage tinted = Tinted(body, 0xFFFFFF, 160);
  // The panel is the rounded rectangle (0, 5, 150, 94): rows 5 to 98.
  EXPECT_EQ(own.pixel(75, 4), body.pixel(75, 4));
  EXPECT_EQ(own.pixel(75, 5), tinted.pixel(75, 5));
  // The panel starts at row 5 and is 94 high, so its last row is 5 + 94 - 1 = 98. Column 75 is the
  // middle, well away from the rounded corners.
  EXPECT_EQ(own.pixel(75, 98), tinted.pixel(75, 98));
  EXPECT_EQ(own.pixel(75, 99), body.pixel(75, 99));
  EXPECT_EQ(own.pixel(0, 5), body.pixel(0, 5));  // the rounded corner

  // The inner group box lies in a tinted group box: around its panel the outer tint, inside
  // its own tint over the body.
  const QImage nested = CaptureControlBackdrop(inner, QRect(0, 0, 60, 50));
  const QImage innerBody = record->windowBuffer.copy(100, 70, 60, 50);
  // Row 2 lies above the inner panel, so only the outer tint applies here.
  EXPECT_EQ(nested.pixel(30, 2), Tinted(innerBody, 0xFFFFFF, 160).pixel(30, 2));
  // The inner tint replaces the outer one instead of lying over it: the expected pixel starts from
  // the untinted body.
  EXPECT_EQ(nested.pixel(30, 25), Tinted(innerBody, 0x0000FF, 100).pixel(30, 25));
}

TEST_F(ControlBackdropTest, NoTintWithoutColourAndNothingForEmptyRectangles) {
  auto* plain = new QGroupBox(window.get());
  plain->setGeometry(180, 100, 100, 80);
  auto* inPlain = new QPushButton(plain);
  inPlain->setGeometry(10, 10, 20, 20);
  // Colour 0 means no tint, even though the alpha is 160.
  SkinContainer(plain, true, 0, 160);
  // The button's place in the window is (180 + 10, 100 + 10).
  EXPECT_EQ(CaptureControlBackdrop(inPlain, QRect(0, 0, 20, 20)),
            record->windowBuffer.copy(190, 110, 20, 20));

  // A rectangle without width gives a null image, not an empty picture of some size.
  EXPECT_TRUE(CaptureControlBackdrop(button, QRect(0, 0, 0, 10)).isNull());
  QWidget elsewhere;
  auto* stray = new QPushButton(&elsewhere);
  // A control on a window without a skin still gets an image of the size asked for, with fully
  // transparent pixels.
  const QImage cleared = CaptureControlBackdrop(stray, QRect(0, 0, 8, 8));
  EXPECT_EQ(cleared.size(), QSize(8, 8));
  EXPECT_EQ(cleared.pixel(4, 4), 0u);
}

TEST_F(ControlBackdropTest, PublishingCopiesIntoCompositeBufferAroundTheChildren) {
  const QRgb before = qRgb(1, 2, 3);
  record->compositeBuffer = SolidImage(300, 200, before);
  auto* label = new QLabel(group);  // transparent: published over
  label->setGeometry(10, 60, 30, 15);

  PublishControlImage(group, SolidImage(150, 100, qRgb(0, 0, 255)));
  // A reference, not a copy, so the checks after each later publishing see the new pixels.
  const QImage& composite = record->compositeBuffer;
  EXPECT_EQ(composite.pixel(20, 30), qRgb(0, 0, 255));
  // The last pixel of the group box: 20 + 150 - 1 = 169 and 30 + 100 - 1 = 129. The two checks
  // after this one lie just outside it.
  EXPECT_EQ(composite.pixel(169, 129), qRgb(0, 0, 255));
  EXPECT_EQ(composite.pixel(19, 30), before);
  EXPECT_EQ(composite.pixel(170, 129), before);
  // The button covers x 30 to 89 and y 50 to 74 of the window, the inner group box x 100 to 159
  // and y 70 to 119.
  EXPECT_EQ(composite.pixel(35, 55), before);           // the button keeps its own picture
  EXPECT_EQ(composite.pixel(110, 80), before);          // so does the inner group box
  EXPECT_EQ(composite.pixel(35, 95), qRgb(0, 0, 255));  // the label lets it through

  PublishControlImage(button, SolidImage(60, 25, qRgb(255, 0, 0)));
  EXPECT_EQ(composite.pixel(30, 50), qRgb(255, 0, 0));
  EXPECT_EQ(composite.pixel(89, 74), qRgb(255, 0, 0));
  // One column past the button's right edge, the group box's blue is untouched.
  EXPECT_EQ(composite.pixel(90, 74), qRgb(0, 0, 255));

  // The window itself publishes through its own index, around its own children.
  PublishControlImage(window.get(), SolidImage(300, 200, qRgb(9, 9, 9)), false, true);
  EXPECT_EQ(composite.pixel(5, 5), qRgb(9, 9, 9));
  // The button's red is still there: the window spares the group box, and with it all that lies
  // inside.
  EXPECT_EQ(composite.pixel(35, 55), qRgb(255, 0, 0));
}

TEST(ControlGeometry, ClientAreasAndTabBodies) {
  EnsureApplication();
  QWidget window;
  window.resize(400, 300);
  auto* frame = new QFrame(&window);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(3);
  frame->setGeometry(10, 10, 100, 60);
  // The line of 3 pixels is taken off on both sides: 100 - 6 = 94 and 60 - 6 = 54.
  EXPECT_EQ(ControlClientRect(frame), QRect(3, 3, 94, 54));
  EXPECT_EQ(ControlClientRectInWindow(frame), QRect(13, 13, 94, 54));

  auto* list = new QListWidget(&window);
  list->setGeometry(150, 10, 120, 90);
  window.show();
  EXPECT_EQ(ControlClientRect(list), list->viewport()->geometry());
  // Makes the comparison above tell something: the viewport starts behind a frame, so it is not
  // simply the whole widget.
  EXPECT_GT(ControlClientRect(list).left(), 0);

  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(10, 120, 200, 150);
  tabs->addTab(new QWidget, QStringLiteral("一"));
  // A child added after its window was shown stays hidden until it is shown itself.
  tabs->show();
  const int tabHeight = tabs->tabBar()->tabRect(0).height();
  // The body starts one pixel past the tabs. With tabs 24 high it would be (0, 25, 200, 125).
  EXPECT_EQ(TabBodyRect(tabs), QRect(0, tabHeight + 1, 200, 150 - tabHeight - 1));
  tabs->setTabPosition(QTabWidget::West);
  const int tabWidth = tabs->tabBar()->tabRect(0).width();
  // The same rule turned sideways: tabs 24 wide would leave (25, 0, 175, 150).
  EXPECT_EQ(TabBodyRect(tabs), QRect(tabWidth + 1, 0, 200 - tabWidth - 1, 150));
}

}  // namespace
}  // namespace tarvelo
