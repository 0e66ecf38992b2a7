#pragma once

#include <QString>

namespace tarvelo {

// Why a price database file could not be opened.
enum class PriceDbOpenFailure {
  kNone,
  kMissing,           // no file at the path
  kUnreadable,        // not a Jet 3 / Jet 4 file, damaged, truncated, or unreadable
  kWrongPassword,     // a Jet file whose database password differs from the one given
  kConverterMissing,  // the converter program is not beside the program, or cannot start
  kCopyNotWritten,    // the converted copy cannot be written: a full disk, a folder without access
};

struct PriceDbOpenResult {
  PriceDbOpenFailure failure = PriceDbOpenFailure::kNone;
  QString message;  // says what is wrong; never contains a password

  explicit operator bool() const { return failure == PriceDbOpenFailure::kNone; }
};

}  // namespace tarvelo
