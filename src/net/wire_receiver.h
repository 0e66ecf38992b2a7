#pragma once

#include "net/compressed_frame.h"
#include "net/data_cipher.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace tarvelo {

// Cuts the byte stream of one link into whole wire units, however TCP splits or joins them.
// Bytes that cannot start a valid unit are dropped together with the rest of their read; an
// incomplete unit that grows past the capacity is dropped too.
class WireReceiver {
 public:
  enum class Framing {
    Enciphered,  // DataCipher units
    Compressed,  // CompressedFrames, each holding one DataCipher unit
  };
  enum class KeepAlive {
    NotExpected,  // the client side: servers send no keep-alives
    Skip,         // the server skips "aaaa" found where a unit would start
  };
  static constexpr qsizetype kDefaultCapacity = 1024 * 1024;

  WireReceiver(Framing framing, const DataCipher& cipher,
               KeepAlive keepAlive = KeepAlive::NotExpected, qsizetype capacity = kDefaultCapacity);

  // Takes the bytes of one arrival; returns the DataCipher units that they complete, in order.
  QList<QByteArray> receive(QByteArrayView bytes);

 private:
  QList<QByteArray> receiveEnciphered(QByteArrayView bytes);
  QList<QByteArray> receiveCompressed(QByteArrayView bytes);

  const Framing framing_;
  const DataCipher cipher_;
  const KeepAlive keepAlive_;
  const qsizetype capacity_;
  QByteArray pending_;           // enciphered framing: bytes of the unit in progress
  CompressedFrameReader frame_;  // compressed framing: the frame in progress
  qsizetype frameBytes_ = 0;     // compressed framing: raw bytes of the frame in progress
};

}  // namespace tarvelo
