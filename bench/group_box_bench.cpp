// A full render of the build configurator's row area, the group box 分组框2 (846 x 338) that
// holds the twelve component rows: its picture alone, and its repaint with every row control,
// rendered anew and from its cached picture, against repainting the same group box and controls
// without the skin engine.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "catalogue/price_markup.h"
#include "diy/diy_window.h"
#include "diy/diy_window_layout.h"
#include "skin/containers/container_look.h"
#include "skin/containers/container_painter.h"
#include "skin/core/skin_state.h"
#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

const QString kPassword = QStringLiteral("438260195qbtwx");
const QString kRowArea = QStringLiteral("分组框2");

// The configurator on the demo price list with the first platform chosen, so that its rows are
// filled, under control colours at the main window's veil.
struct Configurator {
  QTemporaryDir folder;
  tarvelo::PriceDbConnection connection;
  tarvelo::PriceDbRecordSet records;
  tarvelo::PriceMarkups markups;
  std::unique_ptr<tarvelo::DiyWindow> window;

  Configurator() {
    const QString csvDir = folder.filePath(QStringLiteral("csv"));
    QDir().mkpath(csvDir);
    const QDir demo(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue"));
    for (const QString& name : demo.entryList({QStringLiteral("*.csv")}, QDir::Files))
      QFile::copy(demo.filePath(name), csvDir + u'/' + name);
    const QString path = folder.filePath(QStringLiteral("catalogue.mdb"));
    if (const auto failure = tarvelo::admin::BuildPriceDb(csvDir, path, kPassword)) {
      std::fprintf(stderr, "group_box_bench: %s\n", qPrintable(*failure));
      std::exit(1);
    }
    connection.OpenConnection(path, kPassword);
    records.AttachRecordSet(connection);
    tarvelo::SetSkinOptions(true, 100);
    window = std::make_unique<tarvelo::DiyWindow>(
        records, markups, tarvelo::DiySetup{QStringLiteral("http://127.0.0.1:1"), {}, {}, {}});
    window->show();
    QComboBox* platforms = window->controls().组合框1;
    if (platforms->count() > 0) {
      platforms->setCurrentIndex(0);
      emit platforms->activated(0);
    }
    QApplication::processEvents();
  }

  QGroupBox* rowArea() const { return window->findChild<QGroupBox*>(kRowArea); }
  tarvelo::ContainerSkinRecord& rowAreaRecord() const {
    tarvelo::SkinWindowRecord& record = *tarvelo::SkinRecordOf(window.get());
    return *record.containers.at(tarvelo::ContainerIndexOf(record, rowArea()));
  }
};

Configurator& Diy() {
  static Configurator configurator;
  return configurator;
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
  tarvelo::ContainerSkinRecord& container = Diy().rowAreaRecord();
  for (auto _ : state) {
    QImage picture = tarvelo::PaintContainer(container, tarvelo::kContainerLook);
    benchmark::DoNotOptimize(picture);
  }
}

// The row area made stale and repainted: the picture rendered again, then every row control.
void GroupBoxFullRepaint(benchmark::State& state) {
  QGroupBox* area = Diy().rowArea();
  tarvelo::ContainerSkinRecord& container = Diy().rowAreaRecord();
  for (auto _ : state) {
    container.backdropStale = true;
    area->repaint();
  }
}

// A plain repaint: one copy of the cached picture, then every row control.
void GroupBoxPlainRepaint(benchmark::State& state) {
  QGroupBox* area = Diy().rowArea();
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
      {{"GroupBoxRender", "UnskinnedRowAreaRepaint", "speed vs unskinned repaint (picture alone)"},
       {"GroupBoxFullRepaint", "UnskinnedRowAreaRepaint",
        "speed vs unskinned repaint (target <= 16 ms)"},
       {"GroupBoxPlainRepaint", "UnskinnedRowAreaRepaint", "speed vs unskinned repaint (cached)"}},
      [] { Diy().window.reset(); });
}
