// A full repaint of the build configurator on the demo price list with every control skinned
// (window body re-rendered, every edit, combo box, group box and label painted), against
// repainting the same controls on a plain window without the skin engine.
#include <QDir>
#include <QFile>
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
#include "skin/core/skin_state.h"
#include "skin/skin_engine.h"
#include "skin_bench_main.h"

namespace {

const QString kPassword = QStringLiteral("438260195qbtwx");

// The configurator on the demo price list, with the first platform chosen so that its rows are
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
      std::fprintf(stderr, "diy_repaint_bench: %s\n", qPrintable(*failure));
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
};

Configurator& Diy() {
  static Configurator configurator;
  return configurator;
}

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
      {{"DiyFullRepaint", "UnskinnedFullRepaint", "speed vs unskinned repaint (target <= 16 ms)"},
       {"DiyControlsRepaint", "UnskinnedFullRepaint", "speed vs unskinned repaint (controls)"}},
      [] { Diy().window.reset(); });
}
