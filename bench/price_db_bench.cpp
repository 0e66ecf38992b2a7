// Opening a price database of 20,000 rows, the first time (converted in the converter process
// into a SQLite copy) and again from the kept copy, against mdb-export printing all of its
// tables; and one Select with a bound parameter.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "ratio_reporter.h"

namespace {

constexpr int kRows = 20000;
const QString kPassword = QStringLiteral("438260195qbtwx");

QString Field(int row, const char* prefix) {
  return QString::fromUtf8(prefix) + QString::number(row);
}

// The notebook table as the retailer fills it, with 20,000 models, and the version table.
QString BuildCatalogue(const QTemporaryDir& folder) {
  const QString csvDir = folder.filePath(QStringLiteral("csv"));
  QDir().mkpath(csvDir);
  QFile version(csvDir + QStringLiteral("/vemtudat.csv"));
  version.open(QIODevice::WriteOnly);
  version.write("数据库\r\n1305\r\n");
  QFile notebooks(csvDir + QStringLiteral("/笔记本表.csv"));
  notebooks.open(QIODevice::WriteOnly);
  notebooks.write(
      "品牌,型号,价格,cpu,显卡,尺寸,显存,重量,类硬盘,图片地址,类价格,类显卡,类尺寸,类内存,"
      "类cpu\r\n");
  const char* brands[] = {"联想", "华硕", "宏碁", "戴尔", "惠普", "神舟"};
  for (int row = 0; row < kRows; ++row) {
    // The order must follow the fifteen columns of the header line above. Nothing is quoted, so no
    // value may contain a comma. Row 10000, for example, gets brand 10000 % 6 = 4 (惠普), model "型号
    // K10000" and price 3000.
    const QStringList fields = {
        QString::fromUtf8(brands[row % 6]),
        Field(row, "型号 K"),
        QString::number(3000 + row % 5000),
        QStringLiteral("酷睿i5-%1").arg(2400 + row % 300),
        QStringLiteral("GeForce GT %1M").arg(500 + row % 100),
        QStringLiteral("14英寸"),
        QStringLiteral("1G"),
        QStringLiteral("2.1kg"),
        QStringLiteral("500G"),
        Field(row, "http://pictures.example.com/notebook/"),
        QStringLiteral("4000-5000元"),
        QStringLiteral("独立显卡"),
        QStringLiteral("14英寸"),
        QStringLiteral("4G"),
        QStringLiteral("酷睿i5"),
    };
    notebooks.write(fields.join(QLatin1Char(',')).toUtf8() + "\r\n");
  }
  // Closing writes out what QFile still buffers, so the rows are on disk before the folder is
  // handed to BuildPriceDb.
  notebooks.close();
  version.close();
  const QString path = folder.filePath(QStringLiteral("catalogue.mdb"));
  // A value here is the failure's text. Every benchmark needs this database, so the program ends
  // at once.
  if (const auto failure = tarvelo::admin::BuildPriceDb(csvDir, path, kPassword)) {
    std::fprintf(stderr, "price_db_bench: %s\n", qPrintable(*failure));
    std::exit(1);
  }
  return path;
}

// Builds the database on the first call and keeps it for all benchmarks. The folder is declared
// first because the path lies in it; at exit it is removed with its contents. Callers ask for the
// path before their timing loop, which keeps the build out of the measured time.
const QString& CataloguePath() {
  static QTemporaryDir folder;
  static const QString path = BuildCatalogue(folder);
  return path;
}

tarvelo::PriceDbOpenOptions KeepingCopy() {
  tarvelo::PriceDbOpenOptions options;
  options.keepConvertedCopy = true;
  return options;
}

// The connection is made and destroyed inside the loop, so each iteration also pays for closing
// it.
void Open(benchmark::State& state, const tarvelo::PriceDbOpenOptions& options) {
  const QString& path = CataloguePath();
  for (auto _ : state) {
    tarvelo::PriceDbConnection connection(options);
    if (!connection.OpenConnection(path, kPassword)) state.SkipWithError("open failed");
  }
}

// Default options: this differs from the reopening benchmark only in what KeepingCopy() sets, and
// in the untimed open there.
void BM_FirstOpen(benchmark::State& state) {
  Open(state, {});
}
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond);

void BM_ReopenFromKeptCopy(benchmark::State& state) {
  // An untimed open that leaves the kept copy behind, so that the first timed one already finds
  // it. The temporary connection is gone at the end of the statement.
  tarvelo::PriceDbConnection(KeepingCopy()).OpenConnection(CataloguePath(), kPassword);
  Open(state, KeepingCopy());
}
BENCHMARK(BM_ReopenFromKeptCopy)->Unit(benchmark::kMillisecond);

void BM_MdbExportAllTables(benchmark::State& state) {
  const QString& path = CataloguePath();
  for (auto _ : state) {
    // mdb-export prints one table per run, so the reference time includes starting two processes.
    // The wait has no time limit.
    for (const char* table : {"vemtudat", "笔记本表"}) {
      QProcess process;
      process.start(QStringLiteral("mdb-export"), {path, QString::fromUtf8(table)});
      process.waitForFinished(-1);
      benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
  }
}
BENCHMARK(BM_MdbExportAllTables)->Unit(benchmark::kMillisecond);

void BM_SelectOneBoundParameter(benchmark::State& state) {
  tarvelo::PriceDbConnection connection;
  connection.OpenConnection(CataloguePath(), kPassword);
  tarvelo::PriceDbRecordSet records;
  records.AttachRecordSet(connection);
  // kRows / 2 is 10000, so this looks for "型号 k10000" where the row holds "型号 K10000". Row numbers
  // are unique, hence exactly one row must come back.
  const QStringList model{QStringLiteral("型号 k%1").arg(kRows / 2)};  // any case matches
  for (auto _ : state) {
    if (!records.Select(QStringLiteral("笔记本表"), QStringLiteral("型号 = ?"), model) ||
        records.rowCount() != 1) {
      state.SkipWithError("the model was not found");
    }
  }
}
BENCHMARK(BM_SelectOneBoundParameter)->Unit(benchmark::kMicrosecond);

}  // namespace

// The names must equal the registered ones, as RatioReporter leaves out a pair it cannot find.
// Both sides of a pair also need the same time unit, since the printed times are divided as they
// are.
TARVELO_BENCHMARK_MAIN_WITH_RATIOS(
    {"BM_FirstOpen", "BM_MdbExportAllTables",
     "first open vs mdb-export of all tables (target >= 2.0, i.e. at most 0.5 x its time)"},
    {"BM_ReopenFromKeptCopy", "BM_MdbExportAllTables",
     "reopen from the kept copy vs mdb-export (target >= 20, i.e. at most 0.05 x its time)"})
