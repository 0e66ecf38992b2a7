#include "pages/news_window_layout.h"

#include <QGroupBox>
#include <QLabel>

namespace tarvelo {

namespace {

// The corner's distance from the screen's right and bottom edges.
constexpr int kScreenRightOffset = 250;
constexpr int kScreenBottomOffset = 235;

}  // namespace

NewsWindowControls CreateNewsWindowControls(QWidget* window) {
  CreateControls(window, kNewsWindowControls);
  NewsWindowControls controls;
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.图片框1 = CreatedControl<QLabel>(window, "图片框1");
  controls.透明标签1 = CreatedControl<QLabel>(window, "透明标签1");
  // The label wraps a long announcement inside the group box.
  controls.透明标签1->setWordWrap(true);
  controls.透明标签1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return controls;
}

QPoint NewsWindowPlace(const QRect& screen) {
  return {screen.x() + screen.width() - kScreenRightOffset,
          screen.y() + screen.height() - kScreenBottomOffset};
}

}  // namespace tarvelo
