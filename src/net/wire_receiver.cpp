#include "net/wire_receiver.h"

#include "net/message.h"

namespace tarvelo {

WireReceiver::WireReceiver(Framing framing, const DataCipher& cipher, KeepAlive keepAlive,
                           qsizetype capacity)
    : framing_(framing),
      cipher_(cipher),
      keepAlive_(keepAlive),
      capacity_(capacity),
      frame_(capacity) {}

QList<QByteArray> WireReceiver::receive(QByteArrayView bytes) {
  return framing_ == Framing::Enciphered ? receiveEnciphered(bytes) : receiveCompressed(bytes);
}

QList<QByteArray> WireReceiver::receiveEnciphered(QByteArrayView bytes) {
  QList<QByteArray> units;
  pending_.append(bytes);
  qsizetype start = 0;
  while (true) {
    const QByteArrayView rest = QByteArrayView(pending_).sliced(start);
    if (keepAlive_ == KeepAlive::Skip && rest.startsWith(kKeepAlive)) {
      start += sizeof kKeepAlive - 1;
      continue;
    }
    if (rest.size() < DataCipher::kBlockSize) break;
    const auto length = cipher_.unitLength(rest);
    if (!length || *length > capacity_) {
      pending_.clear();  // not the start of a unit: the read is lost, as a whole
      return units;
    }
    if (rest.size() < *length) break;
    units.append(rest.first(*length).toByteArray());
    start += *length;
  }
  pending_.remove(0, start);
  return units;
}

QList<QByteArray> WireReceiver::receiveCompressed(QByteArrayView bytes) {
  QList<QByteArray> units;
  while (!bytes.isEmpty()) {
    qsizetype consumed = 0;
    const auto state = frame_.feed(bytes, consumed);
    bytes = bytes.sliced(consumed);
    frameBytes_ += consumed;
    if (state == CompressedFrameReader::State::Complete) {
      units.append(frame_.takeContent());
      frameBytes_ = 0;
    } else if (state == CompressedFrameReader::State::Invalid || frameBytes_ > capacity_) {
      frame_.reset();  // the rest of this read is lost with the broken frame
      frameBytes_ = 0;
      break;
    }
  }
  return units;
}

}  // namespace tarvelo
