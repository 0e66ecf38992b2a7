#include "pages/news_window_layout.h"

#include <QGroupBox>
#include <QLabel>

namespace tarvelo {

namespace {

// The corner's distance from the screen's right and bottom edges.
constexpr int kScreenRightOffset = 250;
constexpr int kScreenBottomOffset = 235;

QWidget* CreateControl(const NewsControlSpec& spec, QWidget* parent) {
  switch (spec.kind) {
    case NewsControlKind::GroupBox:
      return new QGroupBox(parent);
    case NewsControlKind::PictureBox: {
      auto* picture = new QLabel(parent);
      picture->setCursor(Qt::PointingHandCursor);  // a click opens the announcement's link
      return picture;
    }
    case NewsControlKind::TransparentLabel: {
      auto* label = new QLabel(parent);
      label->setCursor(Qt::PointingHandCursor);
      label->setAutoFillBackground(false);
      label->setAttribute(Qt::WA_TranslucentBackground);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
  }
  Q_UNREACHABLE();
}

template <typename Widget>
Widget* Created(const QWidget* window, const char* name) {
  auto* found = window->findChild<Widget*>(QString::fromUtf8(name));
  Q_ASSERT(found != nullptr);
  return found;
}

}  // namespace

NewsWindowControls CreateNewsWindowControls(QWidget* window) {
  for (const NewsControlSpec& spec : kNewsWindowControls) {
    QWidget* parent = window;
    if (spec.parent != nullptr) {
      parent = window->findChild<QWidget*>(QString::fromUtf8(spec.parent));
      Q_ASSERT(parent != nullptr);
    }
    QWidget* control = CreateControl(spec, parent);
    control->setObjectName(QString::fromUtf8(spec.name));
    control->setGeometry(spec.geometry);
  }
  NewsWindowControls controls;
  controls.分组框1 = Created<QGroupBox>(window, "分组框1");
  controls.图片框1 = Created<QLabel>(window, "图片框1");
  controls.透明标签1 = Created<QLabel>(window, "透明标签1");
  return controls;
}

QPoint NewsWindowPlace(const QRect& screen) {
  return {screen.x() + screen.width() - kScreenRightOffset,
          screen.y() + screen.height() - kScreenBottomOffset};
}

}  // namespace tarvelo
