#pragma once

#include <QString>

#include <optional>
#include <span>

#include "catalogue/price_markup.h"
#include "diy/diy_rows.h"

namespace tarvelo {

// Where a found product opens.
enum class SearchTarget { kConfigurator, kNotebookFinder, kPhoneFinder };

// A catalogue table that the quick search covers: the columns it reads and how its price is shown.
struct SearchTable {
  const char* table;
  const char* kind;         // the result's 类别
  const char* brandColumn;  // nullptr: the table is searched by model alone
  const char* modelColumn;
  const char* warrantyColumn;  // nullptr: the table has none
  const char* priceColumn;
  // The member's markup on the price; none: graphics cards (through the number conversion, as
  // the configurator shows them) and phones (as stored).
  std::optional<MarkupCategory> markup;
  bool priceAsStored;
  SearchTarget target;
  DiyRowId diyRow;  // the configurator's row, for kConfigurator
};

// Every searched table, in the order results are listed: the configurator's rows top to bottom,
// then notebooks and phones.
std::span<const SearchTable> SearchTables();

// The searched table of that name, or nullptr.
const SearchTable* FindSearchTable(const QString& table);

// The price as the window that lists the product shows it to this member.
QString ShownSearchPrice(const SearchTable& table, const QString& databasePrice,
                         const PriceMarkups& markups);

}  // namespace tarvelo
