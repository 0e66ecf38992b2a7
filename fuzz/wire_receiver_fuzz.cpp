// Any byte stream, cut into reads at fuzzer-chosen places, through both framings: every unit
// handed out must be a whole DataCipher unit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/wire_receiver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tarvelo::DataCipher cipher("HOLMBRIDGEX7315");
  if (size < 1) return 0;
  using tarvelo::WireReceiver;
  const auto framing =
      data[0] & 1 ? WireReceiver::Framing::Compressed : WireReceiver::Framing::Enciphered;
  const auto keepAlive =
      data[0] & 2 ? WireReceiver::KeepAlive::Skip : WireReceiver::KeepAlive::NotExpected;
  const size_t readSize = 1 + (data[0] >> 2);
  WireReceiver receiver(framing, cipher, keepAlive, 4096);
  for (size_t at = 1; at < size; at += readSize) {
    const size_t length = at + readSize <= size ? readSize : size - at;
    const QByteArrayView read(reinterpret_cast<const char*>(data + at),
                              static_cast<qsizetype>(length));
    for (const QByteArray& unit : receiver.receive(read)) {
      if (framing == WireReceiver::Framing::Enciphered && cipher.unitLength(unit) != unit.size()) {
        std::abort();
      }
    }
  }
  return 0;
}
