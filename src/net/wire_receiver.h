#pragma once

#include "net/compressed_frame.h"
#include "net/data_cipher.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace tarvelo {

// Cuts the byte stream of one link into whole wire units, however TCP splits or joins them.
// A bad unit costs only itself: bytes that cannot start a unit are passed over up to the next
// unit of the same read; a unit declared larger than the capacity is skipped as its bytes arrive,
// never kept; and a read that begins with a whole unit of its own ends a unit that was cut off
// (or an oversized one that the peer never sent). What the receiver keeps between reads stays
// within its capacity.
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
  // Enciphered framing: the units that start at the beginning of `bytes`, none in progress.
  void cutUnits(QByteArrayView bytes, QList<QByteArray>& units);
  // Completes the unit in progress from the front of `bytes`; false when the read is used up.
  bool continuePending(QByteArrayView& bytes, QList<QByteArray>& units);
  // Passes over a unit declared larger than the capacity: `body` is what the read holds after
  // its header, `bodyLength` what the header declares after itself. Returns where in `body`
  // cutting goes on, or -1 when the read is used up and the rest is skipped from later reads.
  qsizetype skipOversized(QByteArrayView body, qsizetype bodyLength);
  // The length of the keep-alive at the start of `bytes` that this side skips, or 0.
  qsizetype keepAliveAt(QByteArrayView bytes) const;
  // Whether a unit plainly starts here: a whole unit within the capacity that ends the bytes or
  // is followed by another unit's header (keep-alives aside). Garbage passes this only by rare
  // chance: two random blocks must both decipher to a fitting length.
  bool startsWithUnit(QByteArrayView bytes) const;
  // The first place from `from` on where a unit as above starts, trying only the places from
  // which whole units could fill the bytes up to their end; -1 when there is none.
  qsizetype nextUnitStart(QByteArrayView bytes, qsizetype from) const;

  // Compressed framing: whether a whole frame starts here. Inside a frame's stream the magic
  // turns up by chance only once in 2^32 places, and a whole frame behind it hardly ever.
  bool startsWithFrame(QByteArrayView bytes) const;

  const Framing framing_;
  const DataCipher cipher_;
  const KeepAlive keepAlive_;
  const qsizetype capacity_;
  QByteArray pending_;           // enciphered framing: bytes of the unit in progress
  qsizetype skipping_ = 0;       // enciphered framing: bytes of an oversized unit still to come
  CompressedFrameReader frame_;  // compressed framing: the frame in progress
  qsizetype frameBytes_ = 0;     // compressed framing: raw bytes of the frame in progress
};

}  // namespace tarvelo
