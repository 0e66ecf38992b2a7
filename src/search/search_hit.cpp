/*
 * Turns a hit into display strings and displayed rows into clipboard text; a hit must have its
 * table set, which supplies the kind and price rule.
 */
#include "search/search_hit.h"

namespace tarvelo {

QStringList SearchHitTexts(const SearchHit& hit, const PriceMarkups& markups) {
  return {QString::fromUtf8(hit.table->kind), hit.brand, hit.model, hit.warranty,
          ShownSearchPrice(*hit.table, hit.price, markups)};
}

QString SearchHitsText(const std::vector<QStringList>& rows) {
  QStringList lines;
  for (const QStringList& row : rows) lines << row.join(QLatin1Char('\t'));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tarvelo
