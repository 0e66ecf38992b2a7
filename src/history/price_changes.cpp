/*
 * Compares two versions recorded in the history and sorts the differing models into fell, rose,
 * new and gone. SQL finds the candidates by comparing price texts, then ReadRows compares them as
 * numbers and drops those that differ only in writing. The counts are taken from the resulting
 * list, and the two text functions format those counts.
 */
#include "history/price_changes.h"

#include <QStringList>

#include <utility>

#include "base/number_text.h"
#include "catalogue/sqlite_sql.h"

namespace tarvelo {
namespace {

// The models priced in `to` whose price text differs in `from` or that `from` lacks.
constexpr char kChangedOrNew[] =
    "SELECT m.tbl, m.brand, m.model, o.price, n.price FROM prices n "
    "JOIN models m ON m.id = n.model "
    "LEFT JOIN prices o ON o.version = ?1 AND o.model = n.model "
    "WHERE n.version = ?2 AND (o.price IS NULL OR o.price <> n.price) ORDER BY m.tbl, m.model";
// Selects NULL as the new price, so that both queries give the same five columns and ReadRows can
// serve them both.
constexpr char kGone[] =
    "SELECT m.tbl, m.brand, m.model, o.price, NULL FROM prices o "
    "JOIN models m ON m.id = o.model "
    "WHERE o.version = ?1 AND NOT EXISTS "
    "(SELECT 1 FROM prices n WHERE n.version = ?2 AND n.model = o.model) ORDER BY m.tbl, m.model";

void ReadRows(sqlite3* history, const char* sql, qint64 from, qint64 to,
              std::vector<PriceChange>& changes) {
  const SqliteStatement statement = PrepareSql(history, QString::fromUtf8(sql));
  if (!statement) return;
  // In both queries ?1 is the earlier version and ?2 the later one; swapping them would turn falls
  // into rises and new models into gone ones.
  sqlite3_bind_int64(statement.get(), 1, from);
  sqlite3_bind_int64(statement.get(), 2, to);
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    // The kind starts as new and stays so when there is a new price but no old one.
    PriceChange change{{ColumnText(statement.get(), 0), ColumnText(statement.get(), 1),
                        ColumnText(statement.get(), 2)},
                       PriceChangeKind::kNew,
                       ColumnText(statement.get(), 3),
                       ColumnText(statement.get(), 4)};
    if (change.newPrice.isEmpty()) {
      change.kind = PriceChangeKind::kGone;
    } else if (!change.oldPrice.isEmpty()) {
      const double before = ToNumber(change.oldPrice);
      const double after = ToNumber(change.newPrice);
      // A change of text from "1200" to "1200.00" passes the SQL filter but is dropped here.
      if (NumbersEqual(before, after)) continue;
      change.kind = after < before ? PriceChangeKind::kFell : PriceChangeKind::kRose;
    }
    changes.push_back(std::move(change));
  }
}

}  // namespace

std::vector<PriceChange> ReadPriceChanges(sqlite3* history, qint64 from, qint64 to) {
  std::vector<PriceChange> changes;
  // The first query starts from the prices of the later version and so cannot see a model missing
  // there; the second finds those. Gone models therefore come after all others, each group ordered
  // by table and model.
  ReadRows(history, kChangedOrNew, from, to, changes);
  ReadRows(history, kGone, from, to, changes);
  return changes;
}

PriceChangeCounts CountPriceChanges(const std::vector<PriceChange>& changes) {
  PriceChangeCounts counts;
  for (const PriceChange& change : changes) {
    switch (change.kind) {
      case PriceChangeKind::kFell:
        ++counts.fell;
        break;
      case PriceChangeKind::kRose:
        ++counts.rose;
        break;
      case PriceChangeKind::kNew:
        ++counts.added;
        break;
      case PriceChangeKind::kGone:
        ++counts.gone;
        break;
    }
  }
  return counts;
}

QString PriceChangeNotice(const PriceChangeCounts& counts) {
  // Each arg call fills the lowest marker left, so the calls must follow the order of the labels.
  return QStringLiteral("价格变动：降价%1 涨价%2 新品%3 下架%4")
      .arg(counts.fell)
      .arg(counts.rose)
      .arg(counts.added)
      .arg(counts.gone);
}

QString PriceChangeBarText(const PriceChangeCounts& counts, int alertsMet) {
  QStringList parts;
  const std::pair<const char*, int> figures[] = {{"降价", counts.fell},
                                                 {"涨价", counts.rose},
                                                 {"新品", counts.added},
                                                 {"下架", counts.gone},
                                                 {"提醒", alertsMet}};
  for (const auto& [name, count] : figures) {
    // Zero counts are left out; if all are zero, only the heading remains.
    if (count > 0) parts << QString::fromUtf8(name) + QString::number(count);
  }
  return QStringLiteral("价格变动：") + parts.join(' ');
}

}  // namespace tarvelo
