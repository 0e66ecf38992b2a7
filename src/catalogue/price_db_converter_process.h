#pragma once

#include <QString>

#include "catalogue/price_db_open_result.h"

namespace tarvelo {

// The file name of the converter program, installed beside the programs that open price
// databases.
inline constexpr char kPriceDbConverterName[] = "tarvelo-pricedb-convert";
// The converter's exit status when it read the file but could not write the copy.
inline constexpr int kPriceDbConverterCopyNotWritten = 4;

// What one conversion may take. A price list of tens of thousands of rows converts in well under
// a second in a few tens of MB; these leave room for far larger lists and stop a file that makes
// the reader loop or grow without end.
struct PriceDbConverterLimits {
  qint64 addressSpaceBytes = qint64{2} << 30;
  int cpuSeconds = 20;
  int wallMilliseconds = 30000;
  qint64 outputFileBytes = qint64{2} << 30;
};

struct PriceDbConverter {
  QString program;  // empty: kPriceDbConverterName beside the running executable
  PriceDbConverterLimits limits;
};

// Converts the Access file `jetPath` into a new SQLite file `sqlitePath` (see
// price_db_conversion.h) in a process of its own under `converter.limits`, so that a file that
// crashes or hangs the reader costs one failed open and nothing else. The reason on failure: the
// converter is missing or cannot start, stopped on a signal or a limit, took too long, reported
// a reason, or the reader warned about the file (a damaged page map, pages beyond the end), whose
// reading would silently lose rows. A converter that is missing or cannot start is
// kConverterMissing, a copy it cannot write kCopyNotWritten; every other failure is the file's
// (kUnreadable).
PriceDbOpenResult RunPriceDbConverter(const PriceDbConverter& converter, const QString& jetPath,
                                      const QString& sqlitePath);

}  // namespace tarvelo
