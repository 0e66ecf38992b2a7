#include <QCheckBox>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "containers_test_window.h"
#include "skin/containers/container_look.h"
#include "skin/containers/container_painter.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {
namespace {

// Alignment to the platform's bits, and the bits to the caption's place.
TEST(GroupBoxCaption, PlacementFollowsTheAlignment) {
  EnsureApplication();
  struct Case {
    int alignment;
    int style;
    int x;  // for a group box 200 wide and a caption 41 wide
  };
  const Case cases[] = {
      {Qt::AlignLeft, kBsLeft, 10},
      {Qt::AlignRight, kBsRight, 200 - 41 - 10},
      {Qt::AlignHCenter, kBsCenter, (200 - 41) / 2},
      {Qt::AlignLeft | Qt::AlignRight, kBsCenter, (200 - 41) / 2},
      {0, 0, 200 - 41 - 10},  // neither bit: 10 pixels from the right edge
      {Qt::AlignTop, 0, 200 - 41 - 10},
  };
  for (const Case& c : cases) {
    QGroupBox box;
    box.setAlignment(c.alignment);
    SCOPED_TRACE(c.alignment);
    EXPECT_EQ(GroupBoxCaptionStyle(&box), c.style);
    EXPECT_EQ(GroupBoxCaptionX(200, 41, c.style, kContainerLook), c.x);
  }
}

// A group box on a window body of one colour, its caption made of spaces so that only the frame
// and its cut show.
class GroupBoxPicture : public ContainersTest {
 protected:
  static constexpr QRgb kBody = qRgb(40, 80, 160);
  static constexpr int kW = 200;
  static constexpr int kH = 80;

  QImage render(int alignment, const QString& title = QStringLiteral("    ")) {
    box_ = addGroupBox(window_.get(), QRect(20, 30, kW, kH), title);
    box_->setAlignment(alignment);
    skin();
    SkinContainer(box_, true, 0xFFFFFF, 160);
    record().windowBuffer = SolidImage(420, 300, kBody);
    record().compositeBuffer = record().windowBuffer.copy();
    return PaintContainer(container(box_), kContainerLook);
  }
  // The columns of the top frame line (row 5) that the frame does not cross, between the corners.
  static std::pair<int, int> Cut(const QImage& picture, const QImage& backdrop) {
    int first = -1;
    int last = -1;
    for (int x = 4; x < kW - 4; ++x) {
      if (picture.pixel(x, 5) != backdrop.pixel(x, 5)) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }
  int measured(const QString& title) const {
    const ContainerSkinRecord& c = *SkinRecordOf(window_.get())->containers.at(1);
    return static_cast<int>(std::floor(QFontMetricsF(SkinFont(c.fontFace, c.fontSize, c.fontStyle))
                                           .horizontalAdvance(title))) +
           1;
  }

  QGroupBox* box_ = nullptr;
};

TEST_F(GroupBoxPicture, TheFrameIsCutExactlyUnderTheCaption) {
  struct Case {
    int alignment;
    const char* where;
  };
  const Case cases[] = {{0, "right"}, {Qt::AlignLeft, "left"}, {Qt::AlignHCenter, "centre"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const QImage picture = render(c.alignment);
    const QImage backdrop = CaptureControlBackdrop(box_, box_->rect());
    const int n = measured(box_->title());
    const auto [first, last] = Cut(picture, backdrop);
    ASSERT_GE(first, 0);
    EXPECT_EQ(last - first + 1, n);
    // Right: its last column 10 pixels from the right edge.
    const int expectedFirst = c.alignment == Qt::AlignLeft      ? 10
                              : c.alignment == Qt::AlignHCenter ? (kW - n) / 2
                                                                : kW - 10 - n;
    EXPECT_EQ(first, expectedFirst);
    // Both lines stop there, and the caption's rows show the backdrop as it was.
    for (int y = 1; y < 1 + container(box_).fontSize + 3; ++y) {
      EXPECT_EQ(picture.pixel(first, y), backdrop.pixel(first, y)) << y;
      EXPECT_EQ(picture.pixel(last, y), backdrop.pixel(last, y)) << y;
    }
    EXPECT_NE(picture.pixel(first - 1, 5), backdrop.pixel(first - 1, 5));
    EXPECT_NE(picture.pixel(last + 1, 6), backdrop.pixel(last + 1, 6));
    // The rest of the frame: both lines on every side.
    EXPECT_NE(picture.pixel(0, kH / 2), backdrop.pixel(0, kH / 2));
    EXPECT_NE(picture.pixel(1, kH / 2), backdrop.pixel(1, kH / 2));
    EXPECT_NE(picture.pixel(kW / 2, kH - 2), backdrop.pixel(kW / 2, kH - 2));
    EXPECT_EQ(picture.pixel(kW / 2, kH / 2), backdrop.pixel(kW / 2, kH / 2));
    window_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window_->resize(420, 300);
  }
}

TEST_F(GroupBoxPicture, AGroupBoxWithoutCaptionKeepsItsWholeFrame) {
  const QImage picture = render(0, QString());
  const QImage backdrop = CaptureControlBackdrop(box_, box_->rect());
  EXPECT_EQ(Cut(picture, backdrop).first, -1);
}

TEST_F(GroupBoxPicture, TheCaptionIsDrawnInKjZtys) {
  box_ = addGroupBox(window_.get(), QRect(20, 30, kW, kH), QStringLiteral("型号搜索"));
  box_->setProperty("Kj_Ztys", RgbColour(255, 0, 0));
  skin();
  SkinContainer(box_, true, 0xFFFFFF, 160);
  record().windowBuffer = SolidImage(420, 300, kBody);
  const QImage picture = PaintContainer(container(box_), kContainerLook);
  const QRect caption = GroupBoxCaptionRect(container(box_), kContainerLook);
  int red = 0;
  for (int y = caption.top(); y <= caption.bottom(); ++y) {
    for (int x = caption.left(); x <= caption.right(); ++x) {
      const QColor c = QColor::fromRgb(picture.pixel(x, y));
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
    }
  }
  EXPECT_GT(red, 20);
}

// Check boxes in a registered group box and beside it, on the shown window: the ground around
// and under each control is the same, tinted inside the group box and plain outside.
TEST_F(ContainersTest, ControlsInsideAGroupBoxStandOnItsTintAndOthersDoNot) {
  QGroupBox* box = addGroupBox(window_.get(), QRect(20, 40, 220, 90), QStringLiteral("品牌"));
  auto* inside = add<QCheckBox>(box, QRect(10, 30, 120, 20));
  inside->setText(QStringLiteral("联想"));
  auto* outside = add<QCheckBox>(window_.get(), QRect(260, 70, 120, 20));
  outside->setText(QStringLiteral("华硕"));
  skin();
  SkinContainer(box, true, 0xFFFFFF, 160);
  show();
  const QImage screen = RenderedWindow(window_.get());
  const QImage& body = record().windowBuffer;
  const QColor tint = QColorOf(0xFFFFFF, 160);
  const auto tinted = [&](QPoint at) {
    QImage pixel = body.copy(QRect(at, QSize(1, 1)));
    QPainter(&pixel).fillRect(pixel.rect(), tint);
    return pixel.pixel(0, 0);
  };
  const auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
           std::abs(qBlue(a) - qBlue(b)) <= 2;
  };
  // The right ends of the check boxes hold no text: what shows there is their backdrop.
  const QPoint inCheck = inside->geometry().translated(box->pos()).topRight() + QPoint(-2, 2);
  const QPoint besideCheck = inCheck + QPoint(6, 0);
  const QPoint inOther = outside->geometry().topRight() + QPoint(-2, 2);
  const QPoint besideOther = inOther + QPoint(6, 0);
  EXPECT_TRUE(near(screen.pixel(inCheck), tinted(inCheck)));
  EXPECT_TRUE(near(screen.pixel(besideCheck), tinted(besideCheck)));
  EXPECT_TRUE(near(screen.pixel(inOther), body.pixel(inOther)));
  EXPECT_TRUE(near(screen.pixel(besideOther), body.pixel(besideOther)));
  // Around the group box's panel the window body stays as it is.
  const QPoint aboveFrame = box->pos() + QPoint(150, 2);
  EXPECT_TRUE(near(screen.pixel(aboveFrame), body.pixel(aboveFrame)));
  SaveScreen(screen, QStringLiteral("containers_tint"));
}

}  // namespace
}  // namespace tarvelo
