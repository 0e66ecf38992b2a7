#include "pages/news_window_layout.h"

#include <QGroupBox>
#include <QLabel>

namespace tarvelo {

namespace {

// The corner's distance from the screen's right and bottom edges.
constexpr int kScreenRightOffset = 250;
constexpr int kScreenBottomOffset = 235;

// The label wraps a long announcement inside the group box.
QWidget* NewsControl(const ControlSpec& spec, QWidget* parent) {
  if (spec.kind != ControlKind::TransparentLabel) return nullptr;
  auto* label = new QLabel(parent);
  label->setAutoFillBackground(false);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

NewsWindowControls CreateNewsWindowControls(QWidget* window) {
  CreateControls(window, kNewsWindowControls, &NewsControl);
  NewsWindowControls controls;
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.图片框1 = CreatedControl<QLabel>(window, "图片框1");
  controls.透明标签1 = CreatedControl<QLabel>(window, "透明标签1");
  return controls;
}

QPoint NewsWindowPlace(const QRect& screen) {
  return {screen.x() + screen.width() - kScreenRightOffset,
          screen.y() + screen.height() - kScreenBottomOffset};
}

}  // namespace tarvelo
