/*
 * Orders rows by sorting their indices on keys made beforehand: a number for the price column, a
 * collation key for the others. The order must name a column, since -1 would turn into a huge
 * index; ResultListModel tests byQuery() before it calls.
 */
#include "finder/result_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <numeric>

#include "base/number_text.h"

namespace tarvelo {
namespace {

// Each row's key is made once: comparing made keys is what keeps 20,000 rows quick.
template <typename Key, typename MakeKey, typename Less>
std::vector<std::size_t> SortedByKey(std::size_t count, Qt::SortOrder direction, MakeKey makeKey,
                                     Less less) {
  std::vector<Key> keys;
  keys.reserve(count);
  for (std::size_t row = 0; row < count; ++row) keys.push_back(makeKey(row));
  std::vector<std::size_t> sorted(count);
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  if (direction == Qt::AscendingOrder) {
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
  } else {
    // Swapping the arguments, not reversing the result, keeps equal rows in the query's order:
    // prices 5, 9, 5 give rows 1, 0, 2, where a reversed ascending sort would give 1, 2, 0.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](std::size_t a, std::size_t b) { return less(keys[b], keys[a]); });
  }
  return sorted;
}

}  // namespace

std::vector<std::size_t> SortedRows(const ResultRows& rows, ResultListOrder order) {
  const auto column = static_cast<std::size_t>(order.column);
  // Compared as plain text, "1000" would come before "999".
  if (column == ResultRows::kPriceColumn) {
    return SortedByKey<double>(
        rows.size(), order.direction,
        [&](std::size_t row) { return ToNumber(rows.text(row, column)); }, std::less<double>());
  }
  QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
  collator.setNumericMode(true);
  return SortedByKey<QCollatorSortKey>(
      rows.size(), order.direction,
      [&](std::size_t row) { return collator.sortKey(rows.text(row, column)); },
      [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
}

}  // namespace tarvelo
