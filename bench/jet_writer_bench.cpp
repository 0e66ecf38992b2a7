// Writing a Jet 4 file of 20,000 notebook rows in memory, against mdb-export printing the same
// table from the written file: the publisher should not take longer to write a catalogue than
// an independent reader takes to read it.
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <variant>

#include "jet/writer/jet_writer.h"
#include "ratio_reporter.h"

namespace {

using tarvelo::jet::JetTextTable;

constexpr int kRows = 20000;

// Every value follows from the row number, so each run writes the same table. Row 7, for example,
// is a 华硕 (7 % 6 = 1) at 3007 with seven repeats in its 简介.
JetTextTable Notebooks() {
  JetTextTable table{QStringLiteral("笔记本表"), {}, {}};
  for (const char* column : {"品牌", "型号", "价格", "cpu", "显卡", "尺寸", "显存", "重量",
                             "类硬盘", "图片地址", "简介"}) {
    table.columns.push_back({QString::fromUtf8(column), false});
  }
  // 简介 must stay the last column for back() to reach it. Its text runs from empty to 79 repeats of
  // six characters, 474 in all, which is more than the 255 a Jet text column holds.
  table.columns.back().memo = true;
  const char* brands[] = {"联想", "华硕", "宏碁", "戴尔", "惠普", "神舟"};
  for (int row = 0; row < kRows; ++row) {
    // Cells are matched to columns by position, so they keep the order of the list above.
    table.rows.push_back(
        {QString::fromUtf8(brands[row % 6]), QStringLiteral("型号 K%1").arg(row),
         QString::number(3000 + row % 5000), QStringLiteral("酷睿i5-%1").arg(2400 + row % 300),
         QStringLiteral("GeForce GT %1M").arg(500 + row % 100), QStringLiteral("14英寸"),
         QStringLiteral("1G"), QStringLiteral("2.1kg"), QStringLiteral("500G"),
         QStringLiteral("http://pictures.example.com/notebook/%1.jpg").arg(row),
         QStringLiteral("轻薄商务本，").repeated(row % 80)});
  }
  return table;
}

// Built on the first call and then shared, so later writes start from the same rows without
// generating them again.
const std::vector<JetTextTable>& Tables() {
  static const std::vector<JetTextTable> tables = {Notebooks()};
  return tables;
}

// If the writer gives back something other than the bytes, std::get throws, so a failed write
// cannot pass for a fast one.
QByteArray Write() {
  auto file = tarvelo::jet::WriteJetDatabase(Tables(), QStringLiteral("438260195qbtwx"),
                                             QDateTime::currentDateTime());
  return std::get<QByteArray>(file);
}

void BM_WriteJetDatabase(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Write());
}
BENCHMARK(BM_WriteJetDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MdbExportOfTheWrittenFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("catalogue.mdb"));
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write the file");
  out.write(Write());
  // The bytes must have left the QFile buffer before another process opens the path.
  out.close();
  for (auto _ : state) {
    QProcess process;
    process.start(QStringLiteral("mdb-export"), {path, QStringLiteral("笔记本表")});
    process.waitForFinished(-1);
    benchmark::DoNotOptimize(process.readAllStandardOutput());
  }
}
// The export runs in a child process, whose work does not show in this process's CPU time; wall
// time covers both sides of the comparison.
BENCHMARK(BM_MdbExportOfTheWrittenFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // UseRealTime adds "/real_time" to a benchmark's name, so the names here need that ending to
  // match.
  RatioReporter reporter(
      {{"BM_WriteJetDatabase/real_time", "BM_MdbExportOfTheWrittenFile/real_time",
        "writing vs mdb-export reading (target >= 1.0)"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
