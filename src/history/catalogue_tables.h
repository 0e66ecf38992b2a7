#pragma once

#include <QString>

#include "catalogue/price_markup.h"

namespace tarvelo {

// What the history shows of a catalogue table: the product kind's name ("CPU表" -> "CPU",
// "数据库表" -> "主板"); a table it does not know shows its own name.
QString ProductKindName(const QString& table);

// The price of `table` as the catalogue windows show it: with the member level's markup of its
// category; graphics cards through the number conversion only, phones as stored.
QString ShownPrice(const QString& table, const QString& databasePrice, const PriceMarkups& markups);

}  // namespace tarvelo
