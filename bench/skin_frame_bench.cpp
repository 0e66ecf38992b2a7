// The skinned window frame against an unskinned QWidget of the same size: a full re-render, a
// plain repaint (one blit) and one step of a caption button's hover fade.
#include <QMouseEvent>
#include <QWidget>

#include <memory>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/window_frame.h"
#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

constexpr QSize kWindowSize(882, 614);

// One skinned window shared by the three skinned benchmarks, so its state carries over from one to
// the next. `record` and `frame` are plain pointers looked up once, after the skin is installed
// and the window shown.
struct SkinnedWindow {
  std::unique_ptr<QWidget> window;
  tarvelo::SkinWindowRecord* record = nullptr;
  tarvelo::WindowFrame* frame = nullptr;
  int closeButton = 0;

  SkinnedWindow() {
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint |
                                                    Qt::WindowMinimizeButtonHint |
                                                    Qt::WindowMaximizeButtonHint);
    window->resize(kWindowSize);
    window->setWindowTitle(QStringLiteral("Tarvelo 电脑报价 - 自助装机"));
    tarvelo::SkinOptions options;
    options.sizable = false;
    tarvelo::InstallSkin(window.get(), options);
    window->show();
    QApplication::processEvents();
    record = tarvelo::SkinRecord(tarvelo::WindowIndexOf(window.get()));
    frame = tarvelo::WindowFrame::of(window.get());
    // Button numbers count from 1 and Close comes last, so the count is also its number: with
    // three buttons, Close is 3.
    closeButton = record->captionButtons.size();
  }
};

// Built on the first call rather than at namespace scope, because a QWidget needs the QApplication
// that RunSkinBenchmarks creates.
SkinnedWindow& Skinned() {
  static SkinnedWindow skinned;
  return skinned;
}

void UnskinnedRepaint(benchmark::State& state) {
  QWidget plain(nullptr, Qt::Window | Qt::FramelessWindowHint);
  plain.resize(kWindowSize);
  plain.show();
  QApplication::processEvents();
  for (auto _ : state) plain.repaint();
}

void SkinnedFullRepaint(benchmark::State& state) {
  SkinnedWindow& skinned = Skinned();
  for (auto _ : state) {
    // Set in each pass, so no timed repaint depends on what the previous one left in the flag.
    skinned.record->fullRepaint = true;
    skinned.window->repaint();
  }
}

void SkinnedPlainRepaint(benchmark::State& state) {
  SkinnedWindow& skinned = Skinned();
  for (auto _ : state) skinned.window->repaint();
}

// One timer tick half-way through a fade-in of Close, and the repaint of the button it redrew.
void SkinnedFadeTick(benchmark::State& state) {
  SkinnedWindow& skinned = Skinned();
  // The repaint area is one pixel wider on the left, right and bottom: a 30 x 20 rectangle at x =
  // 100 becomes 32 x 21 at x = 99.
  const QRect area =
      tarvelo::CaptionButtonDrawRect(*skinned.record, skinned.closeButton, tarvelo::kFrameLook)
          .adjusted(-1, 0, 1, 1);
  for (auto _ : state) {
    // Both fades are put back before each tick, so every pass times the same step instead of a
    // fade that moves on.
    skinned.record->fadeIn = {skinned.closeButton, 3};
    skinned.record->fadeOut = {};
    skinned.frame->fadeTick();
    skinned.window->repaint(area);
  }
}

}  // namespace

// The ratio pairs in main() refer to these benchmarks by name, so a rename has to be made in both
// places.
BENCHMARK(UnskinnedRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(SkinnedFullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(SkinnedPlainRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(SkinnedFadeTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // The static SkinnedWindow outlives main(), so the callback destroys its widget early, while the
  // QApplication exists. If a filter skipped the skinned benchmarks, this call builds the window
  // first.
  return RunSkinBenchmarks(
      argc, argv,
      {
          {"SkinnedFullRepaint", "UnskinnedRepaint", "speed vs unskinned repaint (target <= 8 ms)"},
          {"SkinnedPlainRepaint", "UnskinnedRepaint",
           "speed vs unskinned repaint (target <= 1 ms)"},
          {"SkinnedFadeTick", "UnskinnedRepaint", "speed vs unskinned repaint (target <= 1 ms)"},
      },
      [] { Skinned().window.reset(); });
}
