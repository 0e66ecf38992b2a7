// Splitting any bytes on any separator: joining the pieces back gives the text, less at most
// one trailing separator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/text_split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t separatorSize = data[0] % 10;
  if (size < 1 + separatorSize) return 0;
  const QByteArray separator(reinterpret_cast<const char*>(data + 1),
                             static_cast<qsizetype>(separatorSize));
  const QByteArray text(reinterpret_cast<const char*>(data + 1 + separatorSize),
                        static_cast<qsizetype>(size - 1 - separatorSize));
  const QList<QByteArray> pieces = tarvelo::SplitText(text, separator);
  const QByteArray joined = pieces.join(separator);
  if (joined != text && joined + separator != text) std::abort();
  return 0;
}
