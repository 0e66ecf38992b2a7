#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// Shown in place of a subtotal or total that no number can hold: a figure stopped at some bound
// would be a wrong price that looks right, and would be saved with the build list.
inline constexpr char kPriceOutOfRange[] = "超出计算范围";

// A row's subtotal: unit price times quantity, where a text that is not a number counts as 0;
// kPriceOutOfRange when the product is beyond every number.
QString SubtotalText(const QString& unitPrice, const QString& quantity);

// The build total: the sum of the subtotals, cut toward zero to a whole number (32-bit);
// kPriceOutOfRange when a subtotal is, or the sum is beyond that range.
QString TotalText(const QStringList& subtotals);

}  // namespace tarvelo
