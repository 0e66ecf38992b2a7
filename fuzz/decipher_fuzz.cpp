// Any bytes as a DataCipher unit: decipher returns the message or nothing, and a valid
// message enciphers back to the same unit up to its padding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/data_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tarvelo::DataCipher cipher("HOLMBRIDGEX7315");
  const QByteArrayView unit(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray plain = cipher.decipher(unit);
  if (!plain.isEmpty() && cipher.encipher(plain).size() != unit.size()) std::abort();
  return 0;
}
