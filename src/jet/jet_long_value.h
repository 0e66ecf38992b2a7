#pragma once

#include <QtGlobal>

namespace tarvelo {

// A Memo or OLE value sits in its row as a 12-byte field: the value's length in the low three
// bytes of the first four, where it is kept in the top bits, then a row pointer to its long-value
// record (unused when the value follows the field inline).
inline constexpr quint32 kLongValueInline = 0x80000000;
inline constexpr quint32 kLongValueSinglePage = 0x40000000;
inline constexpr quint32 kLongValueChain = 0x00000000;
// Each record of a chain starts with the row pointer of the next one.
inline constexpr qsizetype kLongValueNextPointerSize = 4;
inline constexpr quint32 kLongValueLengthMask = 0x00ffffff;
inline constexpr qsizetype kLongValueFieldSize = 12;

}  // namespace tarvelo
