#pragma once

#include <QString>

#include <vector>

#include "history/priced_rows.h"

namespace tarvelo {

enum class PriceChangeKind { kFell, kRose, kNew, kGone };

// One model whose price differs between two recorded versions, as the database held it.
struct PriceChange {
  ModelKey key;
  PriceChangeKind kind = PriceChangeKind::kFell;
  QString oldPrice;  // empty for a new model
  QString newPrice;  // empty for a model gone
};

struct PriceChangeCounts {
  int fell = 0;
  int rose = 0;
  int added = 0;
  int gone = 0;

  bool any() const { return fell + rose + added + gone > 0; }
  friend bool operator==(const PriceChangeCounts&, const PriceChangeCounts&) = default;
};

// The models whose price changed from version `from` to version `to` (ids of the history), the
// new and the gone ones. Prices equal as numbers ("699" and "699.0") are no change.
std::vector<PriceChange> ReadPriceChanges(sqlite3* history, qint64 from, qint64 to);

PriceChangeCounts CountPriceChanges(const std::vector<PriceChange>& changes);

// The main bar's and the notification's short text, e.g. "价格变动：降价3 涨价1 新品2 下架1".
QString PriceChangeNotice(const PriceChangeCounts& counts);
// The main bar's text, short enough for the room beside the status line: the counts that are
// not zero and the alerts met, e.g. "价格变动：降价3 新品2 提醒1".
QString PriceChangeBarText(const PriceChangeCounts& counts, int alertsMet);

}  // namespace tarvelo
