// The price history: recording one version of a 20,000-row catalogue (the worker's whole write:
// model ids, prices, the transaction) into a history that grows to 20 versions, each version
// with 5% of its prices changed; then the same while pruning, the history held at 10 versions.
// Target: at most 50 ms per version. The file's size after the 20 versions is printed.
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "history/price_history_file.h"
#include "history/price_recording.h"

namespace {

constexpr int kRows = 20000;
constexpr int kVersions = 20;

// Twelve DIY-like tables and the notebook table; every 20th row changes price each version.
std::vector<tarvelo::PricedRow> Catalogue(int version) {
  const char* tables[] = {"CPU表", "内存表", "显卡表", "硬盘表", "机箱表", "笔记本表", "手机表"};
  std::vector<tarvelo::PricedRow> rows;
  rows.reserve(kRows);
  for (int row = 0; row < kRows; ++row) {
    const int price = 500 + row % 4000 + (row % 20 == version % 20 ? version * 10 : 0);
    rows.push_back({{QString::fromUtf8(tables[row % 7]), QStringLiteral("品牌%1").arg(row % 30),
                     QStringLiteral("型号 K%1 i5-3210M 8G/1T").arg(row)},
                    QString::number(price)});
  }
  return rows;
}

void RecordVersions(benchmark::State& state, int kept, bool printSize) {
  std::vector<std::vector<tarvelo::PricedRow>> versions;
  for (int version = 0; version < kVersions; ++version) versions.push_back(Catalogue(version));
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("price_history.sqlite"));
  QString error;
  const tarvelo::SqliteDatabase history = tarvelo::OpenPriceHistory(path, error);
  int version = 0;
  for (auto _ : state) {
    const auto recorded = tarvelo::RecordPriceVersion(
        history.get(), QString::number(1300 + version), versions[version % kVersions],
        QDateTime::currentDateTime(), kept);
    if (!recorded || !recorded->isNew) state.SkipWithError("not recorded");
    ++version;
  }
  state.counters["file_MB"] =
      static_cast<double>(QFileInfo(path).size() + QFileInfo(path + "-wal").size()) /
      (1024.0 * 1024.0);
  if (printSize) {
    std::printf("history file after %d versions of %d rows: %.1f MB\n", version, kRows,
                state.counters["file_MB"].value);
  }
}

void BM_RecordVersion(benchmark::State& state) {
  RecordVersions(state, tarvelo::kKeptPriceVersions, true);
}
void BM_RecordVersionPruning(benchmark::State& state) {
  RecordVersions(state, 10, false);
}

}  // namespace

BENCHMARK(BM_RecordVersion)->Iterations(kVersions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordVersionPruning)->Iterations(kVersions)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
