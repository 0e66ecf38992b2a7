/*
 * Lays out group boxes and tab controls in their different alignments and tab positions, skins
 * them and saves a picture of the shown window. Each test builds its widgets first, then installs
 * the skin, registers the containers and shows the window, since the skin takes up the controls it
 * finds at that moment. The group box pictures are only saved; the tab control test also compares
 * pixels of the top control with the backdrop behind it.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

#include "containers_test_window.h"
#include "skin/containers/container_look.h"
#include "skin/containers/container_painter.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_geometry.h"

namespace tarvelo {
namespace {

// Every kind of container over the program's skin picture, saved for a person to look at.
class ContainerScreens : public ContainersTest {
 protected:
  void SetUp() override {
    ContainersTest::SetUp();
    // The base window of 420 x 300 is too small here: the group boxes reach x = 690 and y = 405.
    window_->resize(700, 420);
  }
  void fill(QWidget* parent, const QString& text) {
    auto* check = add<QCheckBox>(parent, QRect(12, 24, 90, 20));
    check->setText(text);
    add<QLineEdit>(parent, QRect(12, 50, 100, 22));
    auto* label = add<QLabel>(parent, QRect(120, 26, 60, 16));
    label->setText(QStringLiteral("标签"));
  }
};

TEST_F(ContainerScreens, GroupBoxes) {
  struct Box {
    QRect place;
    const char* title;
    int alignment;
  };
  const Box boxes[] = {
      {{10, 35, 220, 90}, "无对齐标志", 0},
      {{240, 35, 220, 90}, "左对齐", Qt::AlignLeft},
      {{470, 35, 220, 90}, "居中", Qt::AlignHCenter},
      {{10, 135, 220, 90}, "", Qt::AlignLeft},
      {{240, 135, 220, 90}, "右对齐", Qt::AlignRight},
  };
  std::vector<QGroupBox*> made;
  for (const Box& b : boxes) {
    QGroupBox* box = addGroupBox(window_.get(), b.place, QString::fromUtf8(b.title));
    box->setAlignment(b.alignment);
    fill(box, QStringLiteral("选项"));
    made.push_back(box);
  }
  // A group box inside another, as the finders stack their filter groups.
  QGroupBox* outer = addGroupBox(window_.get(), QRect(470, 135, 220, 270), QStringLiteral("外框"));
  // Placed relative to the outer box, so in the window it starts at (470 + 8, 135 + 90) = (478,
  // 225).
  QGroupBox* inner = addGroupBox(outer, QRect(8, 90, 204, 90), QStringLiteral("内框"));
  fill(outer, QStringLiteral("外"));
  fill(inner, QStringLiteral("内"));
  skin();
  for (QGroupBox* box : made) SkinContainer(box, true, 0xFFFFFF, 160);
  SkinContainer(outer, true, 0xFFFFFF, 160);
  SkinContainer(inner, true, 0xFFFFFF, 160);
  show();
  SaveScreen(RenderedWindow(window_.get()), QStringLiteral("containers_group_boxes"));
}

TEST_F(ContainerScreens, TabControlsOnEverySide) {
  const QTabWidget::TabPosition sides[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                           QTabWidget::East};
  std::vector<QTabWidget*> made;
  int column = 0;
  for (QTabWidget::TabPosition side : sides) {
    // The columns start at x = 10, 180, 350 and 520; the last one ends at 680, inside the 700 wide
    // window.
    auto* tabs = add<QTabWidget>(window_.get(), QRect(10 + 170 * column++, 40, 160, 200));
    tabs->setTabPosition(side);
    for (const char* title : {"常规", "高级", "关于"}) {
      auto* page = new QWidget;
      fill(page, QString::fromUtf8(title));
      tabs->addTab(page, QString::fromUtf8(title));
    }
    // The middle tab has a neighbour on both sides; the pixel checks below rely on index 1 being
    // the selected one.
    tabs->setCurrentIndex(1);
    made.push_back(tabs);
  }
  skin();
  for (QTabWidget* tabs : made) SkinContainer(tabs, true, 0xFFFFFF, 160);
  show();
  SaveScreen(RenderedWindow(window_.get()), QStringLiteral("containers_tab_controls"));

  // On top, the selected tab's edge shows what lies behind the control, tinted, not the page's
  // frame.
  QTabWidget* top = made.front();
  // Painted into an image of its own, so the points below are in the tab control's coordinates,
  // not the window's.
  const QImage picture = PaintContainer(container(top), kContainerLook);
  // tabRect answers in the tab bar's coordinates; adding the bar's position turns them into the
  // tab control's.
  const QRect tab = top->tabBar()->tabRect(1).translated(top->tabBar()->pos());
  const QRect page = TabBodyRect(top);
  const QPoint edge(tab.center().x(), page.top());
  // One pixel is enough: it gets the same colour and alpha the control was registered with, which
  // is what an open edge must show.
  QImage behind = CaptureBehindControl(top, QRect(edge, QSize(1, 1)));
  QPainter(&behind).fillRect(behind.rect(), QColorOf(0xFFFFFF, 160));
  EXPECT_EQ(picture.pixel(edge), behind.pixel(0, 0));
  // The same row, ten pixels in from the right end, where the frame line must still be drawn.
  const QPoint frameBeside(page.right() - 10, page.top());
  EXPECT_NE(picture.pixel(frameBeside), behind.pixel(0, 0));
}

}  // namespace
}  // namespace tarvelo
