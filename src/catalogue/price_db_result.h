#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvelo {

// The rows of one query as read: every cell as UTF-8 text (the text a read gives, Null empty),
// cell after cell, row after row. Copies share the cells, so a list can keep the result it shows
// while the record set moves on to the next query.
struct PriceDbResult {
  QStringList fieldNames;
  QByteArray cellText;
  QList<qsizetype> cellEnds;  // where each cell of cellText ends
  qsizetype rowCount = 0;

  // The index of `column` (case-insensitive name), the first of equal names; -1 when unknown.
  int fieldIndex(const QString& column) const;
  QByteArrayView cell(qsizetype row, int index) const;
};

}  // namespace tarvelo
