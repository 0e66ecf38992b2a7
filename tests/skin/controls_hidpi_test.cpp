#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "controls_test_window.h"
#include "hidpi_test_support.h"
#include "skin/skin_engine.h"

namespace tarvelo {
namespace {

using ControlsHiDpi = ControlsTest;

// Edit frames, combo faces and the captions of group boxes and tab controls reach a screen
// scaled twice at the screen's pixels, not as a picture of one pixel per unit enlarged. Each
// control's part is where only the skin draws: an empty edit, a list-only combo's face, the
// group box's caption, the tab control's tabs.
TEST_F(ControlsHiDpi, SkinnedPartsAreDrawnAtTheScreensPixels) {
  ASSERT_TRUE(kScaledTwice);
  auto* edit = add<QLineEdit>({20, 20, 160, 24});
  auto* combo = add<QComboBox>({20, 60, 160, 24});
  combo->addItems({QStringLiteral("英特尔平台"), QStringLiteral("AMD平台")});
  auto* box = add<QGroupBox>({200, 20, 200, 100});
  box->setTitle(QStringLiteral("处理器"));
  auto* tabs = add<QTabWidget>({20, 130, 380, 150});
  tabs->addTab(new QWidget, QStringLiteral("主板"));
  tabs->addTab(new QWidget, QStringLiteral("显卡"));
  skinAndShow();
  for (QWidget* container : {static_cast<QWidget*>(box), static_cast<QWidget*>(tabs)})
    SkinContainer(container, true, 0xFFFFFF, 160);
  settle();
  ASSERT_EQ(window_->devicePixelRatioF(), 2);

  const struct {
    const char* name;
    QWidget* control;
    QRect part;  // control units
  } cases[] = {
      {"edit", edit, edit->rect()},
      {"combo", combo, combo->rect()},
      {"group box caption", box, QRect(0, 0, box->width(), 20)},
      {"tabs", tabs, tabs->tabBar()->geometry()},
  };
  for (const auto& c : cases) {
    c.control->repaint();
    const QImage shown = c.control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), c.control->size() * 2) << c.name;
    const QImage part = shown.copy(QRect(c.part.topLeft() * 2, c.part.size() * 2));
    EXPECT_GT(SquaresWithDetail(part), 100) << c.name;
  }
}

}  // namespace
}  // namespace tarvelo
