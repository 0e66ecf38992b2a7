#pragma once

#include <QString>

#include <optional>

struct sqlite3;

namespace tarvelo {

// Marks a SQLite file as a converted price database of this program, in this layout. A change of
// what the conversion writes takes a new format number, so that no kept copy of an older layout is
// opened.
inline constexpr int kConvertedPriceDbApplicationId = 0x54564442;  // "TVDB"
inline constexpr int kConvertedPriceDbFormat = 1;

struct ConversionFailure {
  QString reason;
  bool copyNotWritten = false;  // the file was read; its copy could not be written
};

// Copies every user table of an Access (Jet 3 / Jet 4) file into a new SQLite file: one SQL table
// per user table, created in the file's catalogue order, same names and columns, rows in stored
// order, text columns with the engine's collation and the lookup columns indexed. libmdb trusts
// the file it reads, so this runs only in the converter process (price_db_converter_process.h).
// The copy replaces what is at `sqlitePath` only once it is whole. Why it failed, otherwise.
std::optional<ConversionFailure> ConvertJetToSqlite(const QString& jetPath,
                                                    const QString& sqlitePath);

}  // namespace tarvelo
