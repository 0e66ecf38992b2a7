#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_geometry.h"
#include "skin_test_support.h"

namespace tarvelo {

// A skinned window for the controls a test places on it, under control colours with the veil
// at 100 as the program runs its windows.
class ControlsTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    SetSkinOptions(true, 100);
    window_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window_->resize(420, 300);
  }
  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  template <typename Widget>
  Widget* add(const QRect& geometry) {
    auto* widget = new Widget(window_.get());
    widget->setGeometry(geometry);
    return widget;
  }

  void skinAndShow() {
    SkinOptions options;
    options.sizable = false;
    InstallSkin(window_.get(), options);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // Showing gives the first control the focus; the tests choose focus themselves.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    settle();
  }

  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  SkinWindowRecord& record() { return *SkinRecordOf(window_.get()); }

  // What the screen shows of the window: the backing store, without painting anew.
  QImage screen() const {
    return window_->screen()
        ->grabWindow(window_->winId())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
  }

  // The picture last published for the control's rectangle.
  QImage published(const QWidget* control) {
    return record().compositeBuffer.copy(ControlRectInWindow(control));
  }

  std::unique_ptr<QWidget> window_;
};

// White at alpha 100 over a backdrop pixel, as the veil lays it.
inline QRgb Veiled(QRgb backdrop, int alpha = 100) {
  const auto mix = [alpha](int c) { return (c * (255 - alpha) + 255 * alpha) / 255; };
  return qRgb(mix(qRed(backdrop)), mix(qGreen(backdrop)), mix(qBlue(backdrop)));
}

inline bool Near(QRgb a, QRgb b, int tolerance = 3) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

}  // namespace tarvelo
