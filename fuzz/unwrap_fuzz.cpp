// Any bytes as a CompressedFrame: the unwrap never grows beyond twice the declared length.
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/compressed_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray content = tarvelo::UnwrapCompressedFrame(frame);
  if (!content.isEmpty() && content.size() > 2 * qFromLittleEndian<int32_t>(data + 4)) std::abort();
  return 0;
}
