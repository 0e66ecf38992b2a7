#pragma once

// A finished picture kept between paints beside the key of everything it was drawn from: a paint
// whose inputs give the same key shows the kept picture instead of drawing it anew. Keys list
// inputs, never events, so no event can be forgotten that should have thrown a picture away.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>

#include <utility>

namespace tarvelo {

// The inputs of one picture, streamed into bytes that compare equal exactly when they are equal.
class PictureKey {
 public:
  PictureKey() : stream_(&bytes_, QIODevice::WriteOnly) {}
  PictureKey(const PictureKey&) = delete;
  PictureKey& operator=(const PictureKey&) = delete;

  template <typename T>
  PictureKey& operator<<(const T& input) {
    stream_ << input;
    return *this;
  }
  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
  QDataStream stream_;
};

struct KeptPicture {
  QByteArray key;
  QImage picture;

  // The kept picture when it was drawn from these inputs, else null.
  const QImage* find(const PictureKey& inputs) const {
    return !picture.isNull() && key == inputs.bytes() ? &picture : nullptr;
  }
  const QImage& keep(const PictureKey& inputs, QImage drawn) {
    key = inputs.bytes();
    picture = std::move(drawn);
    return picture;
  }
};

}  // namespace tarvelo
