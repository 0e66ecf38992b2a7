#pragma once

#include <QtCore/qnamespace.h>

#include <cstddef>
#include <vector>

#include "finder/result_rows.h"

namespace tarvelo {

// How a finder's list is ordered: by one of its columns in a direction, or (column -1) as the
// query gave the rows.
struct ResultListOrder {
  int column = -1;
  Qt::SortOrder direction = Qt::AscendingOrder;

  bool byQuery() const { return column < 0; }
  bool operator==(const ResultListOrder&) const = default;
};

// The rows of `rows` (their indices) in `order`: the price column by the number shown, markup
// included, the other columns as Chinese text is ordered (pinyin, numbers inside a text by their
// value). Rows that compare equal keep the query's order in either direction.
std::vector<std::size_t> SortedRows(const ResultRows& rows, ResultListOrder order);

}  // namespace tarvelo
