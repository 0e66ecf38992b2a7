/*
 * Stores a list's order as two texts, the column's title and a word for the direction, and reads
 * it back. Because the title is kept and not the index, a remembered order still finds its column
 * after the columns are rearranged.
 */
#include "finder/result_order_memory.h"

namespace tarvelo {
namespace {

constexpr char kAscending[] = "ascending";
constexpr char kDescending[] = "descending";

}  // namespace

ResultListOrder RememberedOrder(const Settings& settings, const ResultOrderKeys& keys,
                                const QStringList& titles) {
  const QString direction = settings.text(keys.direction);
  const auto column = static_cast<int>(titles.indexOf(settings.text(keys.column)));
  if (column < 0) return {};
  if (direction == QLatin1String(kAscending)) return {column, Qt::AscendingOrder};
  if (direction == QLatin1String(kDescending)) return {column, Qt::DescendingOrder};
  // An unknown direction word drops the column too, leaving the query's order.
  return {};
}

bool RememberOrder(Settings& settings, const ResultOrderKeys& keys, const QStringList& titles,
                   ResultListOrder order) {
  // The query's order has no title to store, so both texts are cleared and replace an earlier
  // choice.
  const bool listed = !order.byQuery() && order.column < titles.size();
  settings.setText(keys.column, listed ? titles[order.column] : QString());
  settings.setText(keys.direction, !listed ? QString()
                                   : order.direction == Qt::AscendingOrder
                                       ? QLatin1String(kAscending)
                                       : QLatin1String(kDescending));
  return settings.save();
}

}  // namespace tarvelo
