// One progress update during a download on the main window's skinned progress bar (进度条1,
// 280 x 16): the new position and the bar's repaint with its backdrop, drawing and publishing,
// against the same update of an unskinned QProgressBar.
#include <QProgressBar>
#include <QWidget>

#include <memory>

#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

constexpr QRect kBarPlace(464, 116, 280, 16);
constexpr QSize kWindowSize(753, 141);  // the main window

struct ProgressWindow {
  std::unique_ptr<QWidget> window;
  QProgressBar* bar = nullptr;

  explicit ProgressWindow(bool skinned) {
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(kWindowSize);
    bar = new QProgressBar(window.get());
    bar->setGeometry(kBarPlace);
    bar->setRange(0, 100);
    if (skinned) {
      tarvelo::SkinOptions options;
      options.sizable = false;
      tarvelo::InstallSkin(window.get(), options);
    }
    window->show();
    QApplication::processEvents();
  }
};

ProgressWindow& Skinned() {
  static ProgressWindow window(true);
  return window;
}

ProgressWindow& Unskinned() {
  static ProgressWindow window(false);
  return window;
}

// The download's callback sets each percentage once, from 0 to 100 and round again.
void Update(benchmark::State& state, QProgressBar* bar) {
  int percent = 0;
  for (auto _ : state) {
    bar->setValue(percent);
    bar->repaint();
    percent = (percent + 1) % 101;
  }
  state.SetItemsProcessed(state.iterations());
}

void UnskinnedProgressUpdate(benchmark::State& state) {
  Update(state, Unskinned().bar);
}

void ProgressUpdate(benchmark::State& state) {
  Update(state, Skinned().bar);
}

}  // namespace

BENCHMARK(UnskinnedProgressUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProgressUpdate)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return RunSkinBenchmarks(argc, argv,
                           {{"ProgressUpdate", "UnskinnedProgressUpdate",
                             "speed vs unskinned progress update (target <= 1 ms)"}},
                           [] {
                             Skinned().window.reset();
                             Unskinned().window.reset();
                           });
}
