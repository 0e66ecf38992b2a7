/*
 * Turns recorded price changes into the display rows of the price change window, and listed rows
 * into text for pasting. Each row carries its figures twice: as text for the cells and as optional
 * numbers for sorting. Difference and percentage are worked out from the prices after markup, so
 * they agree with the two prices shown beside them.
 */
#include "history/price_change_rows.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "history/catalogue_tables.h"

namespace tarvelo {
namespace {

QString KindText(PriceChangeKind kind) {
  switch (kind) {
    case PriceChangeKind::kFell:
      return QStringLiteral("降价");
    case PriceChangeKind::kRose:
      return QStringLiteral("涨价");
    case PriceChangeKind::kNew:
      return QStringLiteral("新品");
    case PriceChangeKind::kGone:
      return QStringLiteral("下架");
  }
  return {};
}

// Adds the plus sign only; a negative number brings its own minus, and zero gets no sign.
QString Signed(double value) {
  return (value > 0 ? QStringLiteral("+") : QString()) + NumberToText(value);
}

}  // namespace

std::vector<PriceChangeRow> PriceChangeRows(const std::vector<PriceChange>& changes,
                                            const PriceMarkups& markups,
                                            const std::vector<ModelKey>& alertMet) {
  std::vector<PriceChangeRow> rows;
  rows.reserve(changes.size());
  for (const PriceChange& change : changes) {
    PriceChangeRow row{change.key, {}, std::nullopt, std::nullopt};
    // An empty price means the model was absent from that version, and it stays empty here instead
    // of passing through the markup.
    const QString before = change.oldPrice.isEmpty()
                               ? QString()
                               : ShownPrice(change.key.table, change.oldPrice, markups);
    const QString after = change.newPrice.isEmpty()
                              ? QString()
                              : ShownPrice(change.key.table, change.newPrice, markups);
    QString difference;
    QString percentage;
    if (!before.isEmpty() && !after.isEmpty()) {
      const double old = ToNumber(before);
      row.difference = ToNumber(after) - old;
      difference = Signed(*row.difference);
      // A zero old price has no percentage, though the difference is still given. From 699 to 649
      // the difference is -50; -50 / 699 * 1000 is about -71.5, which rounds to -72 and gives -7.2
      // percent.
      if (!IsZeroNumber(old)) {
        // One decimal is what a customer compares; the sort uses the same figure.
        row.percentage = std::round(*row.difference / old * 1000.0) / 10.0;
        percentage = Signed(*row.percentage) + '%';
      }
    }
    QString state = KindText(change.kind);
    if (std::find(alertMet.begin(), alertMet.end(), change.key) != alertMet.end()) {
      state += QStringLiteral(" 已达提醒价");
    }
    // The order must match kPriceChangeColumns; the window also attaches its sort figures to
    // columns 3 to 6 by number.
    row.texts = {ProductKindName(change.key.table),
                 change.key.brand,
                 change.key.model,
                 before,
                 after,
                 difference,
                 percentage,
                 state};
    rows.push_back(std::move(row));
  }
  return rows;
}

QString PriceChangesText(const std::vector<QStringList>& rows) {
  QStringList header;
  for (const char* column : kPriceChangeColumns) header << QString::fromUtf8(column);
  // Each line ends with a line feed, the last one included, so an empty list still gives the
  // header line.
  QString text = header.join('\t') + '\n';
  for (const QStringList& row : rows) text += row.join('\t') + '\n';
  return text;
}

}  // namespace tarvelo
