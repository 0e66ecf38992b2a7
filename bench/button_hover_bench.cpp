// A hover change on a skinned push button: the mouse entering it (a hot repaint) or leaving it
// (a normal repaint), each with the button's repaint, against repainting an unskinned push button
// of the same size; and the hot picture alone, without the widget's repaint.
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <memory>

#include "skin/controls/button.h"
#include "skin/controls/button_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

// The login window's "登录" button: 75 x 25 in a 229 x 182 window.
constexpr QRect kButtonPlace(31, 142, 75, 25);
constexpr QSize kWindowSize(229, 182);

struct ButtonWindow {
  std::unique_ptr<QWidget> window;
  QPushButton* button = nullptr;

  explicit ButtonWindow(bool skinned) {
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(kWindowSize);
    button = new QPushButton(QStringLiteral("登录"), window.get());
    button->setGeometry(kButtonPlace);
    if (skinned) tarvelo::InstallSkin(window.get());
    window->show();
    QApplication::processEvents();
  }
};

ButtonWindow& Skinned() {
  static ButtonWindow window(true);
  return window;
}

ButtonWindow& Unskinned() {
  static ButtonWindow window(false);
  return window;
}

void UnskinnedRepaint(benchmark::State& state) {
  QPushButton* button = Unskinned().button;
  for (auto _ : state) button->repaint();
}

// Every iteration is one hover change: the mouse enters the button or leaves it again.
void ButtonHoverChange(benchmark::State& state) {
  QPushButton* button = Skinned().button;
  const QPointF centre = QRectF(button->rect()).center();
  QMouseEvent move(QEvent::MouseMove, centre, button->mapToGlobal(centre), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QEvent leave(QEvent::Leave);
  bool inside = false;
  for (auto _ : state) {
    inside = !inside;
    QCoreApplication::sendEvent(button, inside ? static_cast<QEvent*>(&move) : &leave);
  }
  QCoreApplication::sendEvent(button, &leave);
}

// The hot picture alone: backdrop, drawing and publishing, into an image.
void ButtonHotPicture(benchmark::State& state) {
  QPushButton* button = Skinned().button;
  auto& record = dynamic_cast<tarvelo::ButtonSkinRecord&>(
      **tarvelo::SkinRecordOf(Skinned().window.get())
            ->buttons.at(tarvelo::IndexProperty(button, tarvelo::prop::kHwLbId)));
  QImage target(button->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&target);
    tarvelo::PaintPushButton(record, painter, tarvelo::kDrawHot, button->rect(),
                             tarvelo::kButtonLook);
  }
}

}  // namespace

BENCHMARK(UnskinnedRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(ButtonHoverChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(ButtonHotPicture)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return RunSkinBenchmarks(
      argc, argv,
      {
          {"ButtonHoverChange", "UnskinnedRepaint", "speed vs unskinned repaint (target <= 1 ms)"},
          {"ButtonHotPicture", "UnskinnedRepaint", "speed vs unskinned repaint (painter's share)"},
      },
      [] {
        Skinned().window.reset();
        Unskinned().window.reset();
      });
}
