#pragma once

#include <nettle/des.h>

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace tarvelo {

// The wire cipher (algorithm 1): DES in ECB mode over a little-endian length prefix, the message
// bytes and zero padding to a multiple of 8. The DES key is the key text XOR-folded into eight
// bytes, each byte with its bit order reversed.
class DataCipher {
 public:
  static constexpr qsizetype kBlockSize = DES_BLOCK_SIZE;

  explicit DataCipher(QByteArrayView keyText);

  // Empty input gives empty output.
  QByteArray encipher(QByteArrayView plain) const;
  // Empty when the unit breaks any length rule; the padding bytes are not examined.
  QByteArray decipher(QByteArrayView unit) const;
  // The byte count of the unit that begins with this block, or nothing when no valid unit can.
  std::optional<qsizetype> unitLength(QByteArrayView firstBlock) const;

  // The unit size for a message of this length: the length plus its prefix, rounded up to blocks.
  static qsizetype unitSizeFor(qsizetype plainLength) { return (plainLength + 4 + 7) / 8 * 8; }

 private:
  des_ctx context_;
};

}  // namespace tarvelo
