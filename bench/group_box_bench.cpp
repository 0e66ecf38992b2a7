// A full render of the build configurator's row area, the group box 分组框2 (846 x 338) that
// holds the twelve component rows: its picture alone, and its repaint with every row control,
// rendered anew and from its cached picture, against repainting the same group box and controls
// without the skin engine.
#include <QGroupBox>

#include <benchmark/benchmark.h>

#include "demo_configurator.h"
#include "diy/diy_window_layout.h"
#include "skin/containers/container_look.h"
#include "skin/containers/container_painter.h"
#include "skin/core/skin_state.h"
#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

const QString kRowArea = QStringLiteral("分组框2");

QGroupBox* RowArea() {
  return Diy().window->findChild<QGroupBox*>(kRowArea);
}

tarvelo::ContainerSkinRecord& RowAreaRecord() {
  tarvelo::SkinWindowRecord& record = *tarvelo::SkinRecordOf(Diy().window.get());
  return *record.containers.at(tarvelo::ContainerIndexOf(record, RowArea()));
}

// The row area and its controls on a plain window of the configurator's size, without the skin.
void UnskinnedRowAreaRepaint(benchmark::State& state) {
  QWidget plain(nullptr, Qt::Window | Qt::FramelessWindowHint);
  plain.resize(Diy().window->size());
  tarvelo::CreateDiyWindowControls(&plain);
  plain.show();
  QApplication::processEvents();
  QGroupBox* area = plain.findChild<QGroupBox*>(kRowArea);
  for (auto _ : state) area->repaint();
}

// The group box's picture: backdrop with its tint, frame, caption cut, published.
void GroupBoxRender(benchmark::State& state) {
  tarvelo::ContainerSkinRecord& container = RowAreaRecord();
  for (auto _ : state) {
    QImage picture = tarvelo::PaintContainer(container, tarvelo::kContainerLook);
    benchmark::DoNotOptimize(picture);
  }
}

// The row area made stale and repainted: the picture rendered again, then every row control.
void GroupBoxFullRepaint(benchmark::State& state) {
  QGroupBox* area = RowArea();
  tarvelo::ContainerSkinRecord& container = RowAreaRecord();
  for (auto _ : state) {
    container.backdropStale = true;
    area->repaint();
  }
}

// A plain repaint: one copy of the cached picture, then every row control.
void GroupBoxPlainRepaint(benchmark::State& state) {
  QGroupBox* area = RowArea();
  for (auto _ : state) area->repaint();
}

}  // namespace

BENCHMARK(UnskinnedRowAreaRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupBoxRender)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupBoxFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupBoxPlainRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunSkinBenchmarks(
      argc, argv,
      {{"GroupBoxRender", "UnskinnedRowAreaRepaint",
        "speed vs unskinned repaint (picture alone, target <= 1 ms)"},
       {"GroupBoxFullRepaint", "UnskinnedRowAreaRepaint",
        "speed vs unskinned repaint (target <= 16 ms)"},
       {"GroupBoxPlainRepaint", "UnskinnedRowAreaRepaint", "speed vs unskinned repaint (cached)"}},
      [] { Diy().window.reset(); });
}
