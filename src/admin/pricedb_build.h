#pragma once

#include <QString>

#include <optional>

namespace tarvelo::admin {

// Builds a Jet 4 price database at `outPath` from the UTF-8 CSV files `TABLE.csv` in `csvDir`
// (one table each, header row = column names). A column is Memo when one of its values is
// longer than 255 characters, Text otherwise. `password` (empty for none) is stored in the
// header. Nothing on success, else the reason; a failed build leaves `outPath` as it was.
std::optional<QString> BuildPriceDb(const QString& csvDir, const QString& outPath,
                                    const QString& password);

}  // namespace tarvelo::admin
