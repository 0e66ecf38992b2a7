#include "net/wire_receiver.h"

#include "net/message.h"

#include <algorithm>
#include <utility>

namespace tarvelo {

namespace {
// The first four bytes of every compressed frame.
constexpr char kFrameMagic[] = {0x0D, 0x0F, 0x3E, 0x03};
constexpr qsizetype kBlock = DataCipher::kBlockSize;
}  // namespace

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
  if ((skipping_ > 0 || !pending_.isEmpty()) && startsWithUnit(bytes)) {
    skipping_ = 0;
    pending_.clear();
  }
  if (skipping_ > 0) {
    const qsizetype skipped = std::min(skipping_, bytes.size());
    skipping_ -= skipped;
    bytes = bytes.sliced(skipped);
  }
  if (!pending_.isEmpty() && !continuePending(bytes, units)) return units;
  cutUnits(bytes, units);
  return units;
}

bool WireReceiver::continuePending(QByteArrayView& bytes, QList<QByteArray>& units) {
  const QByteArrayView read = bytes;
  // The header first: at most one block is taken over from the read before it is judged.
  while (pending_.size() < kBlock) {
    const qsizetype take = std::min(kBlock - pending_.size(), bytes.size());
    pending_.append(bytes.first(take));
    bytes = bytes.sliced(take);
    if (pending_.size() < kBlock) return false;
    if (const qsizetype keepAlive = keepAliveAt(pending_)) pending_.remove(0, keepAlive);
  }
  const auto length = cipher_.unitLength(pending_);
  if (!length) {
    // What was kept is no unit start after all: look for the next unit in the whole read.
    pending_.clear();
    const qsizetype next = nextUnitStart(read, 0);
    bytes = next < 0 ? QByteArrayView() : read.sliced(next);
    return next >= 0;
  }
  if (*length > capacity_) {
    pending_.clear();
    const qsizetype resume = skipOversized(bytes, *length - kBlock);
    bytes = resume < 0 ? QByteArrayView() : bytes.sliced(resume);
    return resume >= 0;
  }
  const qsizetype take = std::min(*length - pending_.size(), bytes.size());
  pending_.append(bytes.first(take));
  bytes = bytes.sliced(take);
  if (pending_.size() < *length) return false;
  units.append(std::exchange(pending_, {}));
  return true;
}

void WireReceiver::cutUnits(QByteArrayView bytes, QList<QByteArray>& units) {
  qsizetype at = 0;
  while (at < bytes.size()) {
    const QByteArrayView rest = bytes.sliced(at);
    if (const qsizetype keepAlive = keepAliveAt(rest)) {
      at += keepAlive;
      continue;
    }
    if (rest.size() < kBlock) {
      pending_ = rest.toByteArray();
      return;
    }
    const auto length = cipher_.unitLength(rest);
    if (!length) {
      // The stream lost its place here: the next unit of this read is where it goes on.
      at = nextUnitStart(bytes, at + 1);
      if (at < 0) return;
      continue;
    }
    if (*length > capacity_) {
      const qsizetype resume = skipOversized(rest.sliced(kBlock), *length - kBlock);
      if (resume < 0) return;
      at += kBlock + resume;
      continue;
    }
    if (rest.size() < *length) {
      pending_ = rest.toByteArray();
      return;
    }
    units.append(rest.first(*length).toByteArray());
    at += *length;
  }
}

qsizetype WireReceiver::skipOversized(QByteArrayView body, qsizetype bodyLength) {
  // A whole unit behind the header in the same read: the peer declared more than it sent.
  const qsizetype next = nextUnitStart(body, 0);
  if (next >= 0) return next;
  if (body.size() >= bodyLength) return bodyLength;
  skipping_ = bodyLength - body.size();
  return -1;
}

qsizetype WireReceiver::keepAliveAt(QByteArrayView bytes) const {
  const QByteArrayView keepAlive(kKeepAlive);
  return keepAlive_ == KeepAlive::Skip && bytes.startsWith(keepAlive) ? keepAlive.size() : 0;
}

bool WireReceiver::startsWithUnit(QByteArrayView bytes) const {
  while (const qsizetype keepAlive = keepAliveAt(bytes)) bytes = bytes.sliced(keepAlive);
  const auto length = cipher_.unitLength(bytes);
  if (!length || *length > capacity_ || *length > bytes.size()) return false;
  QByteArrayView after = bytes.sliced(*length);
  while (const qsizetype keepAlive = keepAliveAt(after)) after = after.sliced(keepAlive);
  if (after.isEmpty()) return true;
  const auto next = cipher_.unitLength(after);
  return next && *next <= capacity_;
}

qsizetype WireReceiver::nextUnitStart(QByteArrayView bytes, qsizetype from) const {
  // Units are whole blocks and keep-alives half a block: counted back from the end of the read,
  // only every such step can begin a run of whole units.
  const qsizetype step = keepAlive_ == KeepAlive::Skip ? kBlock / 2 : kBlock;
  if (from >= bytes.size()) return -1;
  for (qsizetype at = from + (bytes.size() - from) % step; at < bytes.size(); at += step) {
    if (startsWithUnit(bytes.sliced(at))) return at;
  }
  return -1;
}

QList<QByteArray> WireReceiver::receiveCompressed(QByteArrayView bytes) {
  QList<QByteArray> units;
  const QByteArrayView magic(kFrameMagic, sizeof kFrameMagic);
  // A read that begins a frame while one is in progress: that one was cut off.
  if (frameBytes_ > 0 && bytes.startsWith(magic)) {
    frame_.reset();
    frameBytes_ = 0;
  }
  while (!bytes.isEmpty()) {
    const bool frameStartsHere = frameBytes_ == 0;
    // Fed up to the next magic only, so that a whole frame there can end a frame cut off before.
    const qsizetype nextMagic = bytes.indexOf(magic, 1);
    qsizetype consumed = 0;
    const auto state = frame_.feed(nextMagic < 0 ? bytes : bytes.first(nextMagic), consumed);
    frameBytes_ += consumed;
    if (state == CompressedFrameReader::State::Complete) {
      units.append(frame_.takeContent());
      frameBytes_ = 0;
    } else if (state == CompressedFrameReader::State::Invalid || frameBytes_ > capacity_) {
      frame_.reset();
      frameBytes_ = 0;
      // The broken frame ends where the next magic of this read begins.
      const qsizetype next = bytes.indexOf(magic, frameStartsHere ? 1 : 0);
      if (next < 0) break;
      bytes = bytes.sliced(next);
      continue;
    }
    bytes = bytes.sliced(consumed);
    if (state == CompressedFrameReader::State::NeedMore && !bytes.isEmpty() &&
        startsWithFrame(bytes)) {
      frame_.reset();
      frameBytes_ = 0;
    }
  }
  return units;
}

bool WireReceiver::startsWithFrame(QByteArrayView bytes) const {
  CompressedFrameReader probe(capacity_);
  qsizetype consumed = 0;
  return probe.feed(bytes, consumed) == CompressedFrameReader::State::Complete;
}

}  // namespace tarvelo
