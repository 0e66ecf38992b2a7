/*
 * Unpacks and builds frames made of an 8-byte header and a zlib stream. The reader collects the
 * header across calls, then inflates whatever arrives into content_ until the stream ends, breaks
 * or outgrows its limit. The presence of inflater_ marks the step from header to stream. Once a
 * frame is complete or invalid the reader stays so until takeContent() or reset(). The two free
 * functions handle whole frames in a single call.
 */
#include "net/compressed_frame.h"

#include <zlib.h>

#include <QtEndian>

#include <algorithm>

namespace tarvelo {
namespace {

constexpr char kMagic[] = {0x0D, 0x0F, 0x3E, 0x03};
constexpr qsizetype kHeaderSize = 8;
constexpr int32_t kMaxDeclaredLength = 0x3FFFFFFF;
// Output grows by at most this much per inflate call, so memory follows the real content size.
constexpr qsizetype kOutputStep = 64 * 1024;

// zlib declares its input pointers non-const by default but does not write through them.
Bytef* InBytes(const char* data) {
  return reinterpret_cast<Bytef*>(const_cast<char*>(data));
}

}  // namespace

// Ties zlib's state to the object's lifetime. It lives on the heap because that state refers back
// to its z_stream, which therefore must not move.
struct CompressedFrameReader::Inflater {
  z_stream stream{};
  Inflater() { inflateInit(&stream); }
  ~Inflater() { inflateEnd(&stream); }
};

CompressedFrameReader::CompressedFrameReader(qsizetype maxContent) : maxContent_(maxContent) {}
// Defined here, where Inflater is a complete type, as unique_ptr needs to delete it.
CompressedFrameReader::~CompressedFrameReader() = default;

void CompressedFrameReader::reset() {
  header_.clear();
  content_.clear();
  limit_ = 0;
  inflater_.reset();
  state_ = State::NeedMore;
}

QByteArray CompressedFrameReader::takeContent() {
  QByteArray content = std::move(content_);
  reset();
  return content;
}

// Takes its share off the front of `bytes`, leaving the rest for the stream. NeedMore is returned
// for a partial header and for an accepted one alike; only the latter creates inflater_.
CompressedFrameReader::State CompressedFrameReader::feedHeader(QByteArrayView& bytes,
                                                               qsizetype& consumed) {
  const qsizetype take = std::min(kHeaderSize - header_.size(), bytes.size());
  header_.append(bytes.first(take));
  bytes = bytes.sliced(take);
  consumed += take;
  if (header_.size() < kHeaderSize) return State::NeedMore;
  // Read as signed, so a length with the top bit set is negative and fails the check below.
  const int32_t declared = qFromLittleEndian<int32_t>(header_.constData() + 4);
  if (!header_.startsWith(QByteArrayView(kMagic, 4)) || declared < 1 ||
      declared > kMaxDeclaredLength) {
    return State::Invalid;
  }
  // A declared length of 1000 allows 2000 bytes, or 1500 when maxContent_ is 1500.
  limit_ = 2 * static_cast<qsizetype>(declared);
  if (maxContent_ != kUnbounded) limit_ = std::min(limit_, maxContent_);
  inflater_ = std::make_unique<Inflater>();
  return State::NeedMore;
}

CompressedFrameReader::State CompressedFrameReader::feed(QByteArrayView bytes,
                                                         qsizetype& consumed) {
  consumed = 0;
  if (state_ != State::NeedMore) return state_;
  if (!inflater_) {
    state_ = feedHeader(bytes, consumed);
    if (state_ != State::NeedMore || !inflater_) return state_;
  }
  z_stream& stream = inflater_->stream;
  stream.next_in = InBytes(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  // Breaking out of the loop means Invalid unless a branch has set another state first.
  state_ = State::Invalid;
  while (true) {
    // The whole of 2 x D is never reserved up front: a hostile D must not cost memory.
    const qsizetype produced = content_.size();
    // The room may be 0 at the limit; inflate is still called, since the stream's end and checksum
    // can follow without further output.
    const qsizetype room = std::min(kOutputStep, limit_ - produced);
    if (content_.capacity() < produced + room) {
      content_.reserve(std::max(content_.capacity() * 2, produced + room));
    }
    content_.resize(produced + room);
    stream.next_out = reinterpret_cast<Bytef*>(content_.data() + produced);
    stream.avail_out = static_cast<uInt>(room);
    const int result = inflate(&stream, Z_NO_FLUSH);
    // Cuts off the unused tail, so that the size is again the number of bytes really inflated.
    content_.resize(produced + room - static_cast<qsizetype>(stream.avail_out));

    if (result == Z_STREAM_END) {
      state_ = State::Complete;
      break;
    }
    // Z_BUF_ERROR only says that no progress was possible with the given buffers, so it does not
    // end the frame by itself.
    if (result != Z_OK && result != Z_BUF_ERROR) break;  // corrupt stream
    const bool roomLeft = content_.size() < limit_;
    if (stream.avail_in == 0) {
      // With the input used up, spare output space shows that zlib holds nothing back. At the
      // limit, the stream's end may still be on its way.
      if (stream.avail_out > 0 || !roomLeft) {
        state_ = State::NeedMore;
        break;
      }
      continue;  // zlib may hold more output
    }
    // Input is left: go on while there is room or zlib still progresses; else the stream
    // inflates to more than 2 x D.
    if (!roomLeft && result == Z_BUF_ERROR) break;
  }
  // feedHeader has already counted its bytes and shortened `bytes`. For a piece of 100 bytes with
  // 8 of header and 20 left unread by zlib, the result is 8 + 72 = 80.
  consumed += bytes.size() - static_cast<qsizetype>(stream.avail_in);
  return state_;
}

// Bytes after the end of the frame are ignored.
QByteArray UnwrapCompressedFrame(QByteArrayView frame) {
  CompressedFrameReader reader;
  qsizetype consumed = 0;
  if (reader.feed(frame, consumed) != CompressedFrameReader::State::Complete) return {};
  return reader.takeContent();
}

QByteArray WrapCompressedFrame(QByteArrayView content) {
  // Both bounds match what feedHeader accepts as a declared length.
  if (content.isEmpty() || content.size() > kMaxDeclaredLength) return {};
  // The worst-case size, so compress cannot run out of room; it then replaces streamSize with the
  // real one.
  uLongf streamSize = compressBound(static_cast<uLong>(content.size()));
  QByteArray frame(kHeaderSize + static_cast<qsizetype>(streamSize), Qt::Uninitialized);
  std::copy(std::begin(kMagic), std::end(kMagic), frame.begin());
  qToLittleEndian<int32_t>(static_cast<int32_t>(content.size()), frame.data() + 4);
  compress(reinterpret_cast<Bytef*>(frame.data() + kHeaderSize), &streamSize,
           InBytes(content.data()), static_cast<uLong>(content.size()));
  frame.resize(kHeaderSize + static_cast<qsizetype>(streamSize));
  return frame;
}

}  // namespace tarvelo
