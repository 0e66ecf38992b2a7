// tarvelo-pricedb-convert JET_FILE SQLITE_FILE
// Converts a price database file into a new SQLite file (see price_db_conversion.h). Started by
// the programs in a process of their own under resource limits. Exit status 0 when converted;
// otherwise 1 (2 for wrong arguments, 4 when the copy cannot be written) and the reason as one
// line on standard output. Standard
// error is left to the reader's own warnings, which the caller counts as a damaged file.
#include <QString>

#include <cstdio>

#include "catalogue/price_db_conversion.h"
#include "catalogue/price_db_converter_process.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("usage: tarvelo-pricedb-convert JET_FILE SQLITE_FILE\n");
    return 2;
  }
  const std::optional<tarvelo::ConversionFailure> failure =
      tarvelo::ConvertJetToSqlite(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  if (!failure) return 0;
  std::printf("%s\n", failure->reason.toUtf8().constData());
  return failure->copyNotWritten ? tarvelo::kPriceDbConverterCopyNotWritten : 1;
}
