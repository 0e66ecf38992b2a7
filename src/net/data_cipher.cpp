/*
 * Turns a message into a DES unit and back, and reads from a unit's first block how long the whole
 * unit is. The constructor derives the key schedule once, and the other methods only read it.
 * Sending, checking and length lookup share unitSizeFor, so a change to its rounding alters both
 * what is sent and what is accepted.
 */
#include "net/data_cipher.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <limits>

namespace tarvelo {
namespace {

uint8_t ReverseBits(uint8_t byte) {
  uint8_t reversed = 0;
  for (int bit = 0; bit < 8; ++bit) {
    // 0x01 becomes 0x80. DES ignores the lowest bit of a key byte, which after the reversal is the
    // folded byte's top bit.
    if (byte & (1u << bit)) reversed |= static_cast<uint8_t>(0x80u >> bit);
  }
  return reversed;
}

const uint8_t* Bytes(const char* data) {
  return reinterpret_cast<const uint8_t*>(data);
}
uint8_t* Bytes(char* data) {
  return reinterpret_cast<uint8_t*>(data);
}

}  // namespace

DataCipher::DataCipher(QByteArrayView keyText) {
  std::array<uint8_t, DES_KEY_SIZE> key{};
  // Text beyond eight bytes wraps round: byte 8 goes into key[0] again. Shorter text leaves the
  // remaining key bytes zero.
  for (qsizetype i = 0; i < keyText.size(); ++i) key[i % 8] ^= static_cast<uint8_t>(keyText[i]);
  for (uint8_t& byte : key) byte = ReverseBits(byte);
  // The return value only flags weak keys; the schedule is set up for every key, as DES needs.
  des_set_key(&context_, key.data());
}

QByteArray DataCipher::encipher(QByteArrayView plain) const {
  // The margin of 12 keeps the length, prefix and rounding together within int32_t.
  if (plain.isEmpty() || plain.size() > std::numeric_limits<int32_t>::max() - 12) return {};
  QByteArray unit(unitSizeFor(plain.size()), '\0');
  qToLittleEndian<int32_t>(static_cast<int32_t>(plain.size()), unit.data());
  std::copy(plain.begin(), plain.end(), unit.begin() + 4);
  des_encrypt(&context_, static_cast<size_t>(unit.size()), Bytes(unit.data()),
              Bytes(unit.constData()));
  return unit;
}

QByteArray DataCipher::decipher(QByteArrayView unit) const {
  if (unit.isEmpty() || unit.size() % kBlockSize != 0) return {};
  QByteArray plain(unit.size(), Qt::Uninitialized);
  des_decrypt(&context_, static_cast<size_t>(unit.size()), Bytes(plain.data()), Bytes(unit.data()));
  const int32_t length = qFromLittleEndian<int32_t>(plain.constData());
  // A unit of 16 bytes passes only with a length from 5 to 12.
  if (length <= 0 || unitSizeFor(length) != unit.size()) return {};  // L + 4 <= N < L + 12
  return plain.sliced(4, length);
}

std::optional<qsizetype> DataCipher::unitLength(QByteArrayView firstBlock) const {
  if (firstBlock.size() < kBlockSize) return std::nullopt;
  uint8_t block[kBlockSize];
  // ECB enciphers each block on its own, so the first one can be read before the rest has arrived.
  des_decrypt(&context_, kBlockSize, block, Bytes(firstBlock.data()));
  const int32_t length = qFromLittleEndian<int32_t>(block);
  if (length <= 0 || length > std::numeric_limits<int32_t>::max() - 12) return std::nullopt;
  return unitSizeFor(length);
}

}  // namespace tarvelo
