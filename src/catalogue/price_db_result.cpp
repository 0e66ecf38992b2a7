#include "catalogue/price_db_result.h"

namespace tarvelo {

int PriceDbResult::fieldIndex(const QString& column) const {
  // A table has a handful of columns: comparing in place costs less than folding the name into a
  // new string for a hash on every read.
  for (qsizetype i = 0; i < fieldNames.size(); ++i) {
    if (fieldNames[i].compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

QByteArrayView PriceDbResult::cell(qsizetype row, int index) const {
  const qsizetype at = row * fieldNames.size() + index;
  const qsizetype begin = at == 0 ? 0 : cellEnds[at - 1];
  return QByteArrayView(cellText).sliced(begin, cellEnds[at] - begin);
}

}  // namespace tarvelo
