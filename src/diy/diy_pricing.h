#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// A row's subtotal: unit price times quantity, where a text that is not a number counts as 0.
QString SubtotalText(const QString& unitPrice, const QString& quantity);

// The build total: the sum of the subtotals, cut toward zero to a whole number; a sum beyond the
// range of a 32-bit integer stops at its bound.
QString TotalText(const QStringList& subtotals);

}  // namespace tarvelo
