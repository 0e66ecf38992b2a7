// A full repaint of the build configurator on the demo price list with every control skinned
// (window body re-rendered, every edit, combo box, group box and label painted), against
// repainting the same controls on a plain window without the skin engine.
#include <benchmark/benchmark.h>

#include "demo_configurator.h"
#include "diy/diy_window_layout.h"
#include "skin/core/skin_state.h"
#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

// The configurator's controls on a plain window of its size, without the skin engine.
void UnskinnedFullRepaint(benchmark::State& state) {
  QWidget plain(nullptr, Qt::Window | Qt::FramelessWindowHint);
  plain.resize(Diy().window->size());
  tarvelo::CreateDiyWindowControls(&plain);
  plain.show();
  QApplication::processEvents();
  for (auto _ : state) plain.repaint();
}

void DiyFullRepaint(benchmark::State& state) {
  tarvelo::DiyWindow& window = *Diy().window;
  tarvelo::SkinWindowRecord& record = *tarvelo::SkinRecordOf(&window);
  for (auto _ : state) {
    record.fullRepaint = true;
    record.markBackdropsStale();
    window.repaint();
  }
  state.counters["edits"] = record.edits.size();
  state.counters["combos"] = record.comboBoxes.size();
}

// The same repaint without re-rendering the window's buffers: what the controls' skins cost.
void DiyControlsRepaint(benchmark::State& state) {
  tarvelo::DiyWindow& window = *Diy().window;
  for (auto _ : state) window.repaint();
}

}  // namespace

BENCHMARK(UnskinnedFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(DiyFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(DiyControlsRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunSkinBenchmarks(
      argc, argv,
      {{"DiyFullRepaint", "UnskinnedFullRepaint", "speed vs unskinned repaint (target >= 0.5)"},
       {"DiyControlsRepaint", "UnskinnedFullRepaint", "speed vs unskinned repaint (controls)"}},
      [] { Diy().window.reset(); });
}
