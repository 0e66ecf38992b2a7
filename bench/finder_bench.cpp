// The notebook finder on a 20,000-row notebook table: "筛 选" with every group at "不限" and a
// model search that matches every row, each from the click to a filled list (the query, the
// walk and the list's new rows; the markup is added as a row is shown). Target: at most 16 ms
// each. Then a sort of the 20,000 listed rows by the price and by the model, with a row
// selected: at most 50 ms each, so that the window never seems to stall.
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <variant>

#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "catalogue/price_markup.h"
#include "finder/notebook_filters.h"
#include "finder/notebook_window.h"
#include "finder/result_list.h"
#include "finder/result_rows.h"
#include "jet/writer/jet_writer.h"
#include "platform/message_box.h"
#include "skin_bench_main.h"

namespace {

constexpr int kRows = 20000;

// Boxes are never shown here: nothing is copied.
class NoBoxes : public tarvelo::MessagePresenter {
 public:
  tarvelo::MessageAnswer show(const tarvelo::MessageBoxRequest&) override {
    return tarvelo::MessageAnswer::Ok;
  }
};

// 20,000 notebooks with every class column set, in the columns of the retailer's table.
QString BuildNotebooks(const QTemporaryDir& folder) {
  tarvelo::jet::JetTextTable table{QStringLiteral("笔记本表"), {}, {}};
  for (const char* column : {"品牌", "型号", "价格", "类价格", "cpu", "类cpu", "显卡", "类显卡",
                             "显存", "尺寸", "类尺寸", "类内存", "类硬盘", "重量", "图片地址"}) {
    table.columns.push_back({QString::fromUtf8(column)});
  }
  const char* brands[] = {"联想", "华硕", "宏碁", "戴尔", "惠普", "神舟"};
  for (int row = 0; row < kRows; ++row) {
    table.rows.push_back(
        {QString::fromUtf8(brands[row % 6]), QStringLiteral("型号 K%1 i5-3210M").arg(row),
         QString::number(3000 + row % 5000), QStringLiteral("4000-5000元"),
         QStringLiteral("Intel 酷睿i5 3210M 2.5GHz"), QStringLiteral("酷睿i5"),
         QStringLiteral("NVIDIA GeForce GT %1M").arg(500 + row % 100), QStringLiteral("独立显卡"),
         QStringLiteral("1GB DDR3"), QStringLiteral("14英寸"), QStringLiteral("14英寸"),
         QStringLiteral("4G"), QStringLiteral("500G"), QStringLiteral("2.3kg"),
         QStringLiteral("http://pictures.example.com/notebook/%1.jpg").arg(row)});
  }
  auto file = tarvelo::jet::WriteJetDatabase({table}, {}, QDateTime(QDate(2024, 5, 1), QTime()));
  const QString path = folder.filePath(QStringLiteral("notebooks.mdb"));
  QFile out(path);
  if (!std::holds_alternative<QByteArray>(file) || !out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "finder_bench: cannot write the notebook table\n");
    std::exit(1);
  }
  out.write(std::get<QByteArray>(file));
  return path;
}

// The window on the generated table, kept for every benchmark.
struct Finder {
  QTemporaryDir folder;
  tarvelo::PriceDbConnection connection;
  tarvelo::PriceDbRecordSet records;
  tarvelo::PriceMarkups markups;
  NoBoxes boxes;
  std::unique_ptr<tarvelo::NotebookWindow> window;

  Finder() {
    if (!connection.OpenConnection(BuildNotebooks(folder), {}) ||
        !records.AttachRecordSet(connection)) {
      std::fprintf(stderr, "finder_bench: cannot open the notebook table\n");
      std::exit(1);
    }
    markups[tarvelo::MarkupCategory::kNotebook] = QStringLiteral("100");
    window = std::make_unique<tarvelo::NotebookWindow>(
        tarvelo::NotebookWindowSetup{records, markups, boxes});
    window->show();
  }

  template <typename Widget>
  Widget* control(const char* name) {
    return window->findChild<Widget*>(QString::fromUtf8(name));
  }
};

std::unique_ptr<Finder>& TheFinder() {
  static std::unique_ptr<Finder> finder = std::make_unique<Finder>();
  return finder;
}

void ClickUntilListed(benchmark::State& state, QPushButton* button) {
  Finder& finder = *TheFinder();
  const auto* model = static_cast<const tarvelo::ResultListModel*>(
      finder.control<QTreeView>("超级列表框1")->model());
  for (auto _ : state) {
    button->click();
    if (model->rows().size() != kRows) state.SkipWithError("the list is not full");
  }
}

void BM_NotebookFilter(benchmark::State& state) {
  ClickUntilListed(state, TheFinder()->control<QPushButton>("按钮2"));
}
BENCHMARK(BM_NotebookFilter)->Unit(benchmark::kMillisecond);

void BM_NotebookSearch(benchmark::State& state) {
  TheFinder()->control<QLineEdit>("编辑框1")->setText(QStringLiteral("i5"));
  ClickUntilListed(state, TheFinder()->control<QPushButton>("按钮1"));
}
BENCHMARK(BM_NotebookSearch)->Unit(benchmark::kMillisecond);

// The pieces of a filter, to show where its time goes: the query alone (the record set reads
// every cell it gives), the query and the walk, the list's new rows alone.
const tarvelo::ResultRowReading& NotebookReading() {
  static const tarvelo::ResultRowReading reading{
      {"品牌", "型号", "价格"}, 1, QStringLiteral("100")};
  return reading;
}

QString FreshFilterStatement() {
  std::array<QString, tarvelo::kNotebookGroupCount> conditions;
  for (std::size_t group = 0; group < conditions.size(); ++group) {
    conditions[group] = QString::fromUtf8(tarvelo::kNotebookGroups[group].anyCondition);
  }
  return tarvelo::ListedColumnsQuery(NotebookReading(),
                                     tarvelo::NotebookFilterStatement(conditions));
}

void BM_FilterQueryOnly(benchmark::State& state) {
  Finder& finder = *TheFinder();
  const QString statement = FreshFilterStatement();
  for (auto _ : state) {
    if (!finder.records.SelectSql(statement)) state.SkipWithError("the query failed");
  }
}
BENCHMARK(BM_FilterQueryOnly)->Unit(benchmark::kMillisecond);

void BM_FilterQueryAndWalk(benchmark::State& state) {
  Finder& finder = *TheFinder();
  const QString statement = FreshFilterStatement();
  for (auto _ : state) {
    finder.records.SelectSql(statement);
    benchmark::DoNotOptimize(tarvelo::ReadResultRows(finder.records, NotebookReading()));
  }
}
BENCHMARK(BM_FilterQueryAndWalk)->Unit(benchmark::kMillisecond);

void BM_FillListOnly(benchmark::State& state) {
  Finder& finder = *TheFinder();
  finder.records.SelectSql(FreshFilterStatement());
  const tarvelo::ResultRows rows = tarvelo::ReadResultRows(finder.records, NotebookReading());
  auto* list = finder.control<QTreeView>("超级列表框1");
  for (auto _ : state) tarvelo::FillResultList(list, rows);
}
BENCHMARK(BM_FillListOnly)->Unit(benchmark::kMillisecond);

// Each iteration turns the direction, as a second click on the header does; the selected row is
// kept and scrolled to each time.
void SortListed(benchmark::State& state, int column) {
  Finder& finder = *TheFinder();
  finder.control<QPushButton>("按钮2")->click();
  auto* list = finder.control<QTreeView>("超级列表框1");
  QAbstractItemModel* model = list->model();
  if (model->rowCount() == 0) model->fetchMore({});
  list->setCurrentIndex(model->index(1, 0));
  Qt::SortOrder direction = Qt::AscendingOrder;
  for (auto _ : state) {
    tarvelo::SortResultList(list, {column, direction});
    direction = direction == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  }
  tarvelo::SortResultList(list, {});
  if (!tarvelo::SelectedResultRow(list)) state.SkipWithError("the selected row was lost");
}

void BM_NotebookSortByPrice(benchmark::State& state) {
  SortListed(state, 2);
}
BENCHMARK(BM_NotebookSortByPrice)->Unit(benchmark::kMillisecond);

void BM_NotebookSortByModel(benchmark::State& state) {
  SortListed(state, 1);
}
BENCHMARK(BM_NotebookSortByModel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunSkinBenchmarks(argc, argv, {}, [] { TheFinder().reset(); });
}
