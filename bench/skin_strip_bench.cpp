// The navigation strip's hover fade against an unskinned QWidget of the strip's size: one timer
// tick of a tile fading in, and one of the cross-fade between two tiles, each with the repaint of
// what it redrew.
#include <QWidget>

#include <memory>

#include "skin/images/image_catalogue.h"
#include "skin/skin_engine.h"
#include "skin/strip/nav_strip.h"
#include "skin/strip/nav_strip_filter.h"
#include "skin/strip/nav_strip_look.h"
#include "skin_bench_main.h"

namespace {

constexpr QSize kCanvasSize(564, 80);

// The main window's bar: a skinned 753 x 141 window whose canvas carries eight 65 x 65 tiles.
struct StripWindow {
  std::unique_ptr<QWidget> window;
  QWidget* canvas = nullptr;
  tarvelo::NavStrip strip;

  StripWindow() {
    window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    window->resize(753, 141);
    canvas = new QWidget(window.get());
    canvas->setGeometry(QRect(QPoint(181, 34), kCanvasSize));
    tarvelo::SkinOptions options;
    options.sizable = false;
    tarvelo::InstallSkin(window.get(), options);
    strip.Create(canvas, 65, 65, 0xFFFFFF);
    for (int i = 1; i <= 8; ++i) {
      strip.AddTab(tarvelo::TabIconBytes(i), QStringLiteral("自助装机"), 0, {}, false, false, false,
                   65, 65);
    }
    window->show();
    QApplication::processEvents();
  }

  tarvelo::NavStripRecord& record() { return *tarvelo::NavStripOf(canvas); }
};

StripWindow& Strip() {
  static StripWindow strip;
  return strip;
}

void UnskinnedRepaint(benchmark::State& state) {
  QWidget plain(nullptr, Qt::Window | Qt::FramelessWindowHint);
  plain.resize(kCanvasSize);
  plain.show();
  QApplication::processEvents();
  for (auto _ : state) plain.repaint();
}

// A tick half-way through tile 2's fade-in, and the repaint of that tile.
void StripFadeTick(benchmark::State& state) {
  StripWindow& strip = Strip();
  const QRect tile = strip.strip.GetTabRect(2).adjusted(0, 0, 0, 3);
  for (auto _ : state) {
    strip.record().fadeIn = {2, 3};
    strip.record().fadeOut = {};
    strip.record().filter->fadeTick();
    strip.canvas->repaint(tile);
  }
}

// The same tick without the canvas's repaint: what the strip itself spends on redrawing a tile
// into its buffer.
void StripFadeTickDrawOnly(benchmark::State& state) {
  StripWindow& strip = Strip();
  for (auto _ : state) {
    strip.record().fadeIn = {2, 3};
    strip.record().fadeOut = {};
    strip.record().filter->fadeTick();
  }
  QApplication::processEvents();
}

// A tick of the cross-fade from tile 1 to tile 2: both tiles are redrawn.
void StripCrossFadeTick(benchmark::State& state) {
  StripWindow& strip = Strip();
  const QRect tiles =
      strip.strip.GetTabRect(1).united(strip.strip.GetTabRect(2)).adjusted(0, 0, 0, 3);
  for (auto _ : state) {
    strip.record().fadeIn = {2, 3};
    strip.record().fadeOut = {1, 3};
    strip.record().filter->fadeTick();
    strip.canvas->repaint(tiles);
  }
}

}  // namespace

BENCHMARK(UnskinnedRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(StripFadeTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(StripFadeTickDrawOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(StripCrossFadeTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return RunSkinBenchmarks(
      argc, argv,
      {
          {"StripFadeTick", "UnskinnedRepaint", "speed vs unskinned repaint (target <= 1 ms)"},
          {"StripFadeTickDrawOnly", "UnskinnedRepaint",
           "speed vs unskinned repaint (strip's share)"},
          {"StripCrossFadeTick", "UnskinnedRepaint", "speed vs unskinned repaint (target <= 1 ms)"},
      },
      [] { Strip().window.reset(); });
}
