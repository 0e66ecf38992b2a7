// The quick search on a generated catalogue of 100,000 rows spread over the fourteen searched
// tables: every keystroke of typed searches, each a query of its own as the window sends it,
// answered from the index (the worker's part: parse, query, rows read). The target: each
// keystroke within 16 ms; worst_ms is the slowest of them. The index build is printed too.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "catalogue/sqlite_handle.h"
#include "search/search_index.h"
#include "search/search_tables.h"

namespace {

constexpr int kRows = 100000;
constexpr int kShownRows = 200;

const char* const kBrands[] = {"华硕",  "技嘉",   "微星", "七彩虹",   "影驰",     "联想", "戴尔",
                               "三星",  "金士顿", "希捷", "西部数据", "酷冷至尊", "航嘉", "长城",
                               "Intel", "AMD",    "罗技", "漫步者",   "苹果",     "HTC"};
const char* const kWords[] = {"GTX", "DDR3", "盒装", "旗舰版", "至尊", "i5",   "i7",    "HD",
                              "Pro", "游戏", "静音", "黑色",   "白色", "无线", "SATA3", "1600"};

// Twenty brands, model words and numbers: a few terms match many rows, most match few.
QString Model(int row) {
  return QStringLiteral("%1%2 %3-%4 %5")
      .arg(QString::fromUtf8(kWords[row % 16]))
      .arg(100 + row % 900)
      .arg(QString::fromUtf8(kWords[(row / 16) % 16]))
      .arg(row)
      .arg(row % 7 == 0 ? QStringLiteral("特价") : QString());
}

void Exec(sqlite3* database, const QString& sql) {
  sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

// A converted copy's tables, with the rows shared out among them.
void WriteCatalogue(sqlite3* catalogue) {
  Exec(catalogue, QStringLiteral("BEGIN"));
  const auto tables = tarvelo::SearchTables();
  for (const tarvelo::SearchTable& table : tables) {
    Exec(catalogue, QStringLiteral("CREATE TABLE \"%1\" (\"品牌\", \"%2\", \"保修\", \"%3\")")
                        .arg(QString::fromUtf8(table.table), QString::fromUtf8(table.modelColumn),
                             QString::fromUtf8(table.priceColumn)));
  }
  for (int row = 0; row < kRows; ++row) {
    const tarvelo::SearchTable& table = tables[row % tables.size()];
    sqlite3_stmt* raw = nullptr;
    const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?, '3年', ?)")
                               .arg(QString::fromUtf8(table.table))
                               .toUtf8();
    sqlite3_prepare_v2(catalogue, sql.constData(), -1, &raw, nullptr);
    const tarvelo::SqliteStatement insert(raw);
    const QByteArray brand(kBrands[(row / 3) % 20]);
    const QByteArray model = Model(row).toUtf8();
    const QByteArray price = QByteArray::number(100 + row % 5000);
    sqlite3_bind_text(raw, 1, brand.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(raw, 2, model.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(raw, 3, price.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(raw);
  }
  Exec(catalogue, QStringLiteral("COMMIT"));
}

struct Index {
  QTemporaryDir folder;
  tarvelo::SqliteDatabase database;
  double buildMs = 0;
};

const Index& BuiltIndex() {
  static Index* index = [] {
    auto* made = new Index;
    const QString cataloguePath = made->folder.filePath(QStringLiteral("catalogue.sqlite"));
    sqlite3* raw = nullptr;
    sqlite3_open(QFile::encodeName(cataloguePath).constData(), &raw);
    const tarvelo::SqliteDatabase catalogue(raw);
    WriteCatalogue(catalogue.get());
    const QString indexPath = tarvelo::SearchIndexPath(cataloguePath);
    QElapsedTimer timer;
    timer.start();
    if (!tarvelo::BuildSearchIndex(catalogue.get(), indexPath)) std::abort();
    made->buildMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    made->database = tarvelo::OpenSearchIndex(indexPath);
    if (!made->database) std::abort();
    return made;
  }();
  return *index;
}

// What users type, a keystroke at a time: short terms, Chinese, a term matching nothing.
const char* const kTyped[] = {"华硕 GTX660",   "i5 3470", "DDR3 8G",        "金士顿 1600 特价",
                              "七彩虹 HD7850", "zq 97",   "静音 黑色 无线", "Intel 酷睿i5 盒装"};

std::vector<QString> Keystrokes() {
  std::vector<QString> prefixes;
  for (const char* typed : kTyped) {
    const QString text = QString::fromUtf8(typed);
    for (qsizetype length = 1; length <= text.size(); ++length)
      prefixes.push_back(text.left(length));
  }
  return prefixes;
}

void BM_IndexBuild(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(BuiltIndex().buildMs / 1e3);
  state.counters["rows"] = kRows;
  std::printf("index build of %d rows: %.0f ms\n", kRows, BuiltIndex().buildMs);
}

void BM_Keystroke(benchmark::State& state) {
  sqlite3* index = BuiltIndex().database.get();
  const std::vector<QString> keystrokes = Keystrokes();
  std::size_t next = 0;
  double worstMs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const QString& typed = keystrokes[next++ % keystrokes.size()];
    const tarvelo::QuickSearchQuery query = tarvelo::ParseQuickSearch(typed);
    if (!query.isEmpty()) {
      const auto hits = tarvelo::RunQuickSearch(index, query, kShownRows + 1);
      if (!hits) state.SkipWithError("the search failed");
      benchmark::DoNotOptimize(hits);
    }
    worstMs = std::max(worstMs, static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  state.counters["worst_ms"] = worstMs;
  state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
}

}  // namespace

BENCHMARK(BM_IndexBuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
