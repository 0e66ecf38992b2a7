#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace tarvelo {

// The wrapper of every message the server sends on the chat link: the magic 0D 0F 3E 03, the
// declared inflated length D (little-endian, 1..0x3FFFFFFF) and a zlib stream. A frame is valid
// when its stream ends within 2 x D inflated bytes; its content is the real inflated bytes.
class CompressedFrameReader {
 public:
  enum class State { NeedMore, Complete, Invalid };
  static constexpr qsizetype kUnbounded = -1;

  // `maxContent` bounds the inflated size below 2 x D, for a link that caps what it buffers.
  explicit CompressedFrameReader(qsizetype maxContent = kUnbounded);
  ~CompressedFrameReader();
  CompressedFrameReader(const CompressedFrameReader&) = delete;
  CompressedFrameReader& operator=(const CompressedFrameReader&) = delete;

  // Feeds the next bytes of a frame that may arrive in pieces. `consumed` tells how many of them
  // belong to the frame: all of them unless the frame completed inside them.
  State feed(QByteArrayView bytes, qsizetype& consumed);
  // The inflated bytes of a completed frame; the reader is then ready for the next frame.
  QByteArray takeContent();
  void reset();

 private:
  struct Inflater;
  State feedHeader(QByteArrayView& bytes, qsizetype& consumed);

  QByteArray header_;
  QByteArray content_;
  const qsizetype maxContent_;
  qsizetype limit_ = 0;  // 2 x D, or maxContent_ when smaller
  std::unique_ptr<Inflater> inflater_;
  State state_ = State::NeedMore;
};

// The content of a whole frame, or empty when the frame is invalid or incomplete.
QByteArray UnwrapCompressedFrame(QByteArrayView frame);
// A frame whose declared length is the content's length; empty content gives an empty result.
QByteArray WrapCompressedFrame(QByteArrayView content);

}  // namespace tarvelo
