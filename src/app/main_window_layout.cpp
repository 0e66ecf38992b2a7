/*
 * Builds the bar's controls from the kMainWindowControls table and hands them back as typed
 * pointers. CreateControls gets MainControl as the maker for the kinds that need the bar's own
 * widgets, and CreatedControl then finds each result by name. Presses on the clickable labels and
 * the picture box leave through leftPressed, which the window can connect to.
 */
#include "app/main_window_layout.h"

#include "app/main_window_pictures.h"
#include "update/progress_display.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QProgressBar>

namespace tarvelo {

void PressableLabel::mousePressEvent(QMouseEvent* event) {
  // Directly connected slots run here, before QLabel handles the press, so they must not delete
  // the label.
  if (event->button() == Qt::LeftButton) emit leftPressed();
  QLabel::mousePressEvent(event);
}

namespace {

// The bar's clickable labels and picture box report presses; its progress bar counts in the
// progress display's steps and shows no text.
QWidget* MainControl(const ControlSpec& spec, QWidget* parent) {
  switch (spec.kind) {
    case ControlKind::TransparentLabel: {
      auto* label = new PressableLabel(QString::fromUtf8(spec.text), parent);
      MakeTransparentLabel(label);
      return label;
    }
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setRange(0, kProgressBarMaximum);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::PictureBox: {
      auto* picture = new PressableLabel(parent);
      picture->setPixmap(ContactButtonPicture());
      return picture;
    }
    // The table's group box and canvas rows end here, with no widget made by this function.
    default:
      return nullptr;
  }
}

}  // namespace

MainWindowControls CreateMainWindowControls(QWidget* window) {
  CreateControls(window, kMainWindowControls, &MainControl);
  MainWindowControls controls;
  // Name and type must both match the table row: 图片框1 is a PictureBox row, for which MainControl
  // makes a PressableLabel.
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.透明标签2 = CreatedControl<PressableLabel>(window, "透明标签2");
  controls.透明标签3 = CreatedControl<PressableLabel>(window, "透明标签3");
  controls.透明标签6 = CreatedControl<PressableLabel>(window, "透明标签6");
  controls.透明标签7 = CreatedControl<PressableLabel>(window, "透明标签7");
  controls.进度条1 = CreatedControl<QProgressBar>(window, "进度条1");
  controls.透明标签1 = CreatedControl<PressableLabel>(window, "透明标签1");
  controls.画板1 = CreatedControl<QWidget>(window, "画板1");
  controls.图片框1 = CreatedControl<PressableLabel>(window, "图片框1");
  return controls;
}

}  // namespace tarvelo
