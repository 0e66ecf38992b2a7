// One platform choice in the build configurator, from the choice to the last total: every query,
// list fill and price, on the demo price list and on a generated one whose twelve component
// tables hold 20,000 rows each.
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
#include "skin_bench_main.h"

namespace {

constexpr int kRows = 20000;
constexpr int kPlatforms = 6;
constexpr int kBrands = 10;
const QString kPassword = QStringLiteral("438260195qbtwx");

// Used for the platform list and for the component rows, so that their names match. Row 13 belongs
// to 平台 1; of 20,000 rows, platforms 0 and 1 get 3,334 each and the other four 3,333.
QString Platform(int row) {
  return QStringLiteral("平台 %1").arg(row % kPlatforms);
}

// One generated table: `columns` is the header, `row` makes the fields of row n.
template <typename RowFields>
void WriteTable(const QString& csvDir, const char* table, const char* columns, RowFields row) {
  QFile file(csvDir + u'/' + QString::fromUtf8(table) + QStringLiteral(".csv"));
  file.open(QIODevice::WriteOnly);
  file.write(QByteArray(columns) + "\n");
  // Fields are joined without quoting, so none may contain a comma or a line break, and `row` must
  // return them in the order of `columns`.
  for (int n = 0; n < kRows; ++n) file.write(row(n).join(u',').toUtf8() + "\n");
}

QString Price(int n) {
  // Prices run from 100 to 2099 and repeat every 2,000 rows: row 4250 costs 350.
  return QString::number(100 + n % 2000);
}

void WriteGeneratedTables(const QString& csvDir) {
  QFile platforms(csvDir + QStringLiteral("/平台表.csv"));
  platforms.open(QIODevice::WriteOnly);
  platforms.write("平台\n");
  for (int p = 0; p < kPlatforms; ++p) platforms.write(Platform(p).toUtf8() + "\n");
  platforms.close();

  // Dividing first changes the brand only every six rows, so each platform meets all ten brands:
  // rows 1, 7 and 13 of platform 1 get brands 0, 1 and 2. With a plain n % 10 each platform would
  // see only five, as 6 and 10 share the factor 2.
  const auto brand = [](int n) { return QStringLiteral("品牌%1").arg(n / kPlatforms % kBrands); };
  const auto model = [](const char* kind, int n) {
    return QStringLiteral("%1 型号 %2").arg(QString::fromUtf8(kind)).arg(n);
  };
  // Row 13 reads 平台 1,品牌2,主板 型号 13,3年,113, and ends in a comma: the empty last field keeps the
  // number of fields equal to the header's.
  WriteTable(csvDir, "数据库表", "平台,品牌,型号,保修,单价,图片地址", [&](int n) {
    return QStringList{Platform(n), brand(n), model("主板", n), "3年", Price(n), ""};
  });
  WriteTable(csvDir, "CPU表", "平台,型号,保修,单价", [&](int n) {
    return QStringList{Platform(n), model("CPU", n), "3年", Price(n)};
  });
  for (const char* table : {"显卡表", "机箱表", "显示器表", "散热器表", "音箱表"}) {
    WriteTable(csvDir, table, "品牌,型号,保修,单价,图片地址", [&](int n) {
      return QStringList{brand(n), model(table, n), "3年", Price(n), ""};
    });
  }
  WriteTable(csvDir, "电源表", "品牌,型号,保修,单价", [&](int n) {
    return QStringList{brand(n), model("电源", n), "3年", Price(n)};
  });
  for (const char* table : {"内存表", "硬盘表", "光驱表"}) {
    WriteTable(csvDir, table, "型号,保修,单价", [&](int n) {
      return QStringList{model(table, n), "1年", Price(n)};
    });
  }
  WriteTable(csvDir, "键盘鼠标表", "型号,保修,单价,图片地址", [&](int n) {
    return QStringList{model("键鼠", n), "1年", Price(n), ""};
  });
}

// A price database: the demo's tables, or generated ones in place of every DIY table.
QString BuildCatalogue(const QTemporaryDir& folder, bool generated) {
  const QString csvDir = folder.filePath(QStringLiteral("csv"));
  QDir().mkpath(csvDir);
  const QDir demo(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue"));
  for (const QString& name : demo.entryList({QStringLiteral("*.csv")}, QDir::Files)) {
    QFile::copy(demo.filePath(name), csvDir + u'/' + name);
  }
  // Runs after the copying and truncates the demo files of the same names; demo tables that are
  // not generated stay as they were copied.
  if (generated) WriteGeneratedTables(csvDir);
  const QString path = folder.filePath(QStringLiteral("catalogue.mdb"));
  if (const auto failure = tarvelo::admin::BuildPriceDb(csvDir, path, kPassword)) {
    std::fprintf(stderr, "diy_bench: %s\n", qPrintable(*failure));
    std::exit(1);
  }
  return path;
}

void ChoosePlatform(benchmark::State& state, bool generated) {
  // Declared before the connection and therefore destroyed after it, so the folder is removed only
  // once the database is no longer in use. The window comes last for the same reason: it uses the
  // records and markups.
  QTemporaryDir folder;
  tarvelo::PriceDbConnection connection;
  if (!connection.OpenConnection(BuildCatalogue(folder, generated), kPassword)) {
    state.SkipWithError("open failed");
    // SkipWithError does not leave the function by itself.
    return;
  }
  tarvelo::PriceDbRecordSet records;
  records.AttachRecordSet(connection);
  tarvelo::PriceMarkups markups;
  markups[tarvelo::MarkupCategory::kMainboard] = QStringLiteral("50");
  // No web host answers: the introduction is left empty at once.
  tarvelo::DiyWindow window(records, markups, {QStringLiteral("http://127.0.0.1:1"), {}, {}, {}});
  QComboBox* platforms = window.controls().组合框1;

  int choice = 0;
  int queries = 0;
  for (auto _ : state) {
    platforms->setCurrentIndex(choice);
    const int before = window.catalogue().queryCount();
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit platforms->activated(choice);
    // Covers only the queries made while activated is handled; after the loop it holds the figure
    // of the last choice.
    queries = window.catalogue().queryCount() - before;
    // Moves on to another platform each time, wrapping at the end, so that an iteration does not
    // just repeat the choice before it when there are several.
    choice = (choice + 1) % platforms->count();
  }
  state.counters["queries"] = queries;
  // Entries in all component lists together, as the last choice left them.
  state.counters["listed"] = [&window] {
    int items = 0;
    for (const tarvelo::DiyRowControls& row : window.controls().rows) items += row.model->count();
    return items;
  }();
}

void BM_PlatformChoiceDemo(benchmark::State& state) {
  ChoosePlatform(state, false);
}
BENCHMARK(BM_PlatformChoiceDemo)->Unit(benchmark::kMillisecond);

void BM_PlatformChoice20000Rows(benchmark::State& state) {
  // The tables are written and the database built before the timed loop, so neither is part of the
  // result.
  ChoosePlatform(state, true);
}
BENCHMARK(BM_PlatformChoice20000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

// Windows under the skin engine, as the program shows them.
int main(int argc, char** argv) {
  // Each window is a local of ChoosePlatform and is gone when its benchmark returns, so the last
  // callback has nothing to destroy.
  return RunSkinBenchmarks(argc, argv, {}, [] {});
}
