#include "diy/diy_list.h"

#include <QSet>

namespace tarvelo {

DiyList::DiyList(PriceDbResult result, Rule rule) : result_(std::move(result)) {
  // A failed query leaves a result without columns.
  if (result_.fieldNames.isEmpty()) return;
  rows_.reserve(static_cast<std::size_t>(result_.rowCount));
  // Texts are compared as their UTF-8 bytes, equal exactly when the texts are.
  QSet<QByteArrayView> seen;
  for (qsizetype row = 0; row < result_.rowCount; ++row) {
    const QByteArrayView cell = result_.cell(row, 0);
    if (cell.isEmpty()) continue;
    if (rule == Rule::kDistinctValues) {
      if (seen.contains(cell)) continue;
      seen.insert(cell);
    }
    rows_.push_back(row);
  }
}

QString DiyList::text(qsizetype index) const {
  return QString::fromUtf8(result_.cell(rows_[static_cast<std::size_t>(index)], 0));
}

}  // namespace tarvelo
