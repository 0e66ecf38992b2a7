/*
 * Matches a picture's leading bytes against a table of signatures to choose one image reader, and
 * hands the same bytes to Qt's own detection when nothing matches or that reader fails.
 */
#include "skin/images/picture_bytes.h"

#include <QBuffer>
#include <QImageReader>

#include <array>

namespace tarvelo {
namespace {

struct Signature {
  QByteArrayView start;
  const char* format;
};

const std::array<Signature, 5> kSignatures = {{
    {QByteArrayView("\x89PNG\r\n\x1A\n"), "png"},
    {QByteArrayView("\xFF\xD8\xFF"), "jpeg"},
    {QByteArrayView("BM"), "bmp"},
    {QByteArrayView("GIF87a"), "gif"},
    {QByteArrayView("GIF89a"), "gif"},
}};

}  // namespace

QImage DecodePicture(QByteArrayView bytes) {
  for (const Signature& signature : kSignatures) {
    if (!bytes.startsWith(signature.start)) continue;
    QBuffer buffer;
    // fromRawData shares the caller's memory instead of copying it, so the bytes must stay alive
    // until the read is done.
    buffer.setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
    buffer.open(QIODevice::ReadOnly);
    // Qt asks every plugin even about a named format unless told not to guess.
    QImageReader reader(&buffer, signature.format);
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (!picture.isNull()) return picture;
    // No other signature can match the same bytes, so the search ends here.
    break;
  }
  return QImage::fromData(bytes);
}

}  // namespace tarvelo
