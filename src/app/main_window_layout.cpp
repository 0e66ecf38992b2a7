#include "app/main_window_layout.h"

#include "app/main_window_pictures.h"
#include "update/progress_display.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QProgressBar>

namespace tarvelo {

void PressableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftPressed();
  QLabel::mousePressEvent(event);
}

namespace {

QWidget* CreateControl(const MainControlSpec& spec, QWidget* parent) {
  const QString text = QString::fromUtf8(spec.text);
  switch (spec.kind) {
    case MainControlKind::GroupBox:
      return new QGroupBox(text, parent);
    case MainControlKind::TransparentLabel: {
      auto* label = new PressableLabel(text, parent);
      label->setAutoFillBackground(false);
      label->setAttribute(Qt::WA_TranslucentBackground);
      return label;
    }
    case MainControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setRange(0, kProgressBarMaximum);
      bar->setTextVisible(false);
      return bar;
    }
    case MainControlKind::Canvas:
      return new QWidget(parent);
    case MainControlKind::PictureBox: {
      auto* picture = new PressableLabel(parent);
      picture->setPixmap(ContactButtonPicture());
      return picture;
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

MainWindowControls CreateMainWindowControls(QWidget* window) {
  for (const MainControlSpec& spec : kMainWindowControls) {
    QWidget* parent = window;
    if (spec.parent != nullptr) {
      parent = window->findChild<QWidget*>(QString::fromUtf8(spec.parent));
      Q_ASSERT(parent != nullptr);
    }
    QWidget* control = CreateControl(spec, parent);
    control->setObjectName(QString::fromUtf8(spec.name));
    control->setGeometry(spec.geometry);
    if (spec.handCursor) control->setCursor(Qt::PointingHandCursor);
    control->setVisible(!spec.hidden);
  }
  MainWindowControls controls;
  controls.分组框1 = Created<QGroupBox>(window, "分组框1");
  controls.透明标签2 = Created<PressableLabel>(window, "透明标签2");
  controls.透明标签3 = Created<PressableLabel>(window, "透明标签3");
  controls.透明标签6 = Created<PressableLabel>(window, "透明标签6");
  controls.透明标签7 = Created<PressableLabel>(window, "透明标签7");
  controls.进度条1 = Created<QProgressBar>(window, "进度条1");
  controls.透明标签1 = Created<PressableLabel>(window, "透明标签1");
  controls.画板1 = Created<QWidget>(window, "画板1");
  controls.图片框1 = Created<PressableLabel>(window, "图片框1");
  return controls;
}

}  // namespace tarvelo
