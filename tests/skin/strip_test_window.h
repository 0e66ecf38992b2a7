/*
 * Puts a skinned frameless window with a canvas and an eight-tab strip in front of each test, and
 * drives the strip with mouse events sent straight to the canvas. SetUp installs the skin before
 * creating the strip and shows the window last; from then on Send, Hover and Click feed events in,
 * while clicks_, the record, the filter and the picture show what came of them. TearDown destroys
 * the window first, so canvas_ and all reached through it are valid only within a test body.
 */
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "skin/images/image_catalogue.h"
#include "skin/strip/nav_strip.h"
#include "skin/strip/nav_strip_filter.h"
#include "skin_test_support.h"

namespace tarvelo {

inline const QString kTabLabels[] = {
    QStringLiteral("系统主页"), QStringLiteral("自助装机"), QStringLiteral("笔记本"),
    QStringLiteral("手机价格"), QStringLiteral("联系方式"), QStringLiteral("同行活动"),
    QStringLiteral("物流中心"), QStringLiteral("聊天室"),
};

// The main window's bar as the application builds it: a skinned 753 x 141 window with the
// canvas 画板1 and a strip of eight 65 x 65 tiles whose clicks are recorded.
class StripWindowTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
    window_ = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    window_->resize(753, 141);
    window_->setWindowTitle(QStringLiteral("Tarvelo--认清道路，脚踏实地"));
    canvas_ = new QWidget(window_.get());
    canvas_->setObjectName(QStringLiteral("画板1"));
    canvas_->setGeometry(181, 34, 564, 80);
    SkinOptions options;
    options.sizable = false;
    InstallSkin(window_.get(), options);
    stripIndex_ = strip_.Create(canvas_, 65, 65, 0xFFFFFF);
    // Tabs count from 1 and the labels from 0, so tab 8 takes kTabLabels[7].
    for (int i = 1; i <= 8; ++i) {
      const QString& label = kTabLabels[i - 1];
      strip_.AddTab(TabIconBytes(i), label, kNavTabIconAboveLabel, label, false, false, false, 65,
                    65);
    }
    strip_.SetClickHandler([this](int tab) { clicks_.push_back(tab); });
    window_->show();
    QCoreApplication::processEvents();
  }

  void TearDown() override {
    window_.reset();
    EXPECT_TRUE(NavStripList().isEmpty()) << "the strip leaves with its canvas";
    SkinTest::TearDown();
  }

  NavStripRecord& record() { return *NavStripOf(canvas_); }
  NavStripFilter& filter() { return *record().filter; }

  // Tabs count from 1 and stand 70 pixels apart: tab 1 gives x = 32, tab 3 gives 70 * 2 + 32 =
  // 172.
  static QPoint Centre(int tab) { return {70 * (tab - 1) + 32, 30}; }

  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // Qt leaves the released button out of the held set, so only a press reports one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, at, canvas_->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas_, &event);
  }

  // Steps the fade by hand, so a test need not wait for a timer.
  void Hover(int tab) {
    Send(QEvent::MouseMove, Centre(tab));
    for (int tick = 0; tick < 8; ++tick) filter().fadeTick();
  }

  void Click(QPoint press, QPoint release) {
    Send(QEvent::MouseButtonPress, press);
    Send(QEvent::MouseMove, release);
    Send(QEvent::MouseButtonRelease, release);
  }

  // The strip as the screen shows it (its buffer, after pending paints).
  QImage Picture() {
    QCoreApplication::processEvents();
    return strip_.GetBuffer();
  }

  std::unique_ptr<QWidget> window_;
  QWidget* canvas_ = nullptr;
  NavStrip strip_;
  int stripIndex_ = 0;
  std::vector<int> clicks_;
};

}  // namespace tarvelo
