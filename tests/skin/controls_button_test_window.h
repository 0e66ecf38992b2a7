#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <map>
#include <memory>

#include "skin/controls/button.h"
#include "skin_test_support.h"

namespace tarvelo {

// Counts the paint events that reach each watched widget.
class PaintCounter : public QObject {
 public:
  void watch(QWidget* widget) { widget->installEventFilter(this); }
  int of(const QObject* widget) const {
    const auto found = counts_.find(widget);
    return found == counts_.end() ? 0 : found->second;
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++counts_[watched];
    return false;
  }

 private:
  std::map<const QObject*, int> counts_;
};

// A skinned window over a plain blue skin picture, with two push buttons, two check boxes and two
// automatic radio buttons; shown, so that the mouse reaches its controls through the platform.
class ButtonWindowTest : public SkinTest {
 protected:
  static constexpr QRgb kSkinBlue = 0xFF5A8CC8;

  void SetUp() override {
    SkinTest::SetUp();
    SetSkinImage(QString(), EncodedImage(SolidImage(8, 8, kSkinBlue)), std::nullopt, std::nullopt,
                 kPlaceStretched);
    window_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window_->resize(360, 220);
    push1_ = Place(new QPushButton(QStringLiteral("确定"), window_.get()), {20, 40, 80, 25});
    push2_ = Place(new QPushButton(QStringLiteral("取消"), window_.get()), {120, 40, 80, 25});
    check_ = Place(new QCheckBox(QStringLiteral("记住密码"), window_.get()), {20, 90, 100, 20});
    check2_ = Place(new QCheckBox(QStringLiteral("自动登录"), window_.get()), {120, 90, 100, 20});
    radio1_ = Place(new QRadioButton(QStringLiteral("品牌"), window_.get()), {20, 130, 80, 20});
    radio2_ = Place(new QRadioButton(QStringLiteral("型号"), window_.get()), {120, 130, 80, 20});
    InstallSkin(window_.get());
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // The platform's cursor stays where the last test left it: bring it over the bare window.
    MoveTo({350, 210});
    MoveAway();
    for (QWidget* button : {static_cast<QWidget*>(push1_), static_cast<QWidget*>(push2_),
                            static_cast<QWidget*>(check_), static_cast<QWidget*>(check2_),
                            static_cast<QWidget*>(radio1_), static_cast<QWidget*>(radio2_)}) {
      paints_.watch(button);
    }
  }

  void TearDown() override {
    window_.reset();
    SkinTest::TearDown();
  }

  template <typename Button>
  static Button* Place(Button* button, QRect geometry) {
    button->setGeometry(geometry);
    return button;
  }

  SkinWindowRecord& record() { return *SkinRecordOf(window_.get()); }
  ButtonSkinRecord& recordOf(const QWidget* button) {
    return dynamic_cast<ButtonSkinRecord&>(
        **record().buttons.at(IndexProperty(button, prop::kHwLbId)));
  }

  // The mouse as the platform moves it, in window coordinates.
  QWindow* handle() { return window_->windowHandle(); }
  void MoveTo(QPoint at) { QTest::mouseMove(handle(), at); }
  void MoveInto(const QWidget* control, QPoint offset = {}) {
    MoveTo(control->geometry().center() + offset);
  }
  void MoveAway() { MoveTo({300, 200}); }

  // The control's last finished picture, as the skin published it into CompositeBuffer.
  QImage Published(const QWidget* control) {
    return record().compositeBuffer.copy(control->geometry());
  }

  std::unique_ptr<QWidget> window_;
  QPushButton* push1_ = nullptr;
  QPushButton* push2_ = nullptr;
  QCheckBox* check_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QRadioButton* radio1_ = nullptr;
  QRadioButton* radio2_ = nullptr;
  PaintCounter paints_;
};

}  // namespace tarvelo
