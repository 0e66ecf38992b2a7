/*
 * Renders skinned demo windows and saves the pictures for a person to judge, with a few automatic
 * checks on the way. For each demo, a window is created, skinned and shown, then pictured in its
 * normal state, with the last button fully hot and with the first one fully hot. The hot states
 * come from a synthetic mouse move followed by direct fade ticks, so no real pointer or waiting is
 * needed.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <memory>

#include "skin/frame/caption_layout.h"
#include "skin/frame/window_frame.h"
#include "skin_test_support.h"

namespace tarvelo {
namespace {

// Pictures of skinned demo windows, normal and with a fully hot caption button, for a person to
// look at under <build>/screens/.
class FrameScreenshot : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    UseProgramSkinImage();
  }

  static std::unique_ptr<QWidget> demoWindow(QSize size, Qt::WindowFlags buttons) {
    auto window =
        std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | buttons);
    window->resize(size);
    window->setWindowTitle(QStringLiteral("Tarvelo 电脑报价 - 自助装机"));
    // The window is the label's parent and deletes it, so the returned pointer owns both.
    auto* label = new QLabel(QStringLiteral("透明标签：窗体背景从标签后面透出来"), window.get());
    label->setGeometry(20, 50, 320, 20);
    SkinOptions options;
    options.sizable = false;
    InstallSkin(window.get(), options);
    window->show();
    // Delivers the events queued by show() before the window is handed to the test.
    QCoreApplication::processEvents();
    return window;
  }

  static QImage picture(QWidget* window) { return RenderedWindow(window); }

  // The caption's right end four times enlarged, where the buttons' looks can be judged.
  static QImage buttonsEnlarged(const QImage& picture) {
    // Three buttons need a box 95 wide, so the last 110 columns hold it whole. The copy becomes
    // 440 x 120, and the fast transformation keeps the pixels as hard squares instead of blurring
    // them.
    const QRect buttons(picture.width() - 110, 0, 110, 30);
    return picture.copy(buttons).scaled(buttons.size() * 4, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
  }

  static void hoverFully(QWidget* window, int button) {
    const SkinWindowRecord& record = *SkinRecord(WindowIndexOf(window));
    const QPoint at = record.captionButtons.at(button)->rect.center().toPoint();
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    // A fade gains 30 per tick, so eight ticks bring the button to its full level of 240.
    for (int tick = 0; tick < 8; ++tick) WindowFrame::of(window)->fadeTick();
  }
};

TEST_F(FrameScreenshot, DemoWindows) {
  struct Demo {
    QSize size;
    Qt::WindowFlags buttons;
    const char* name;
  };
  const Demo demos[] = {
      {{882, 614}, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, "frame_882x614"},
      {{753, 141}, Qt::WindowMinimizeButtonHint, "frame_753x141"},
  };
  for (const Demo& demo : demos) {
    const auto window = demoWindow(demo.size, demo.buttons);
    const QImage normal = picture(window.get());
    EXPECT_EQ(normal.pixel(0, 0), 0u) << "the corner is cut away";
    SaveScreen(normal, QString::fromLatin1(demo.name) + QStringLiteral("_normal"));

    // Buttons count from 1 and Close comes last, so the size of the list is also Close's number.
    const int close = SkinRecord(WindowIndexOf(window.get()))->captionButtons.size();
    hoverFully(window.get(), close);
    const QImage hot = picture(window.get());
    EXPECT_NE(hot, normal);
    SaveScreen(hot, QString::fromLatin1(demo.name) + QStringLiteral("_hot_close"));
    SaveScreen(buttonsEnlarged(normal),
               QString::fromLatin1(demo.name) + QStringLiteral("_buttons_x4"));
    SaveScreen(buttonsEnlarged(hot),
               QString::fromLatin1(demo.name) + QStringLiteral("_hot_close_buttons_x4"));

    // Close is still hot here; the eight ticks that bring in the first button also take Close back
    // to 0.
    hoverFully(window.get(), 1);
    SaveScreen(picture(window.get()),
               QString::fromLatin1(demo.name) + QStringLiteral("_hot_first"));
  }
}

}  // namespace
}  // namespace tarvelo
