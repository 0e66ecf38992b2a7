#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tarvelo {

// Code page 936 is the text encoding of every message, file and SQL text of the system.

// Decodes GBK bytes; an invalid or incomplete byte sequence becomes U+FFFD and decoding goes on.
QString DecodeGbk(QByteArrayView bytes);

struct GbkEncoding {
  QByteArray bytes;     // every unencodable character is written as '?'
  QString unencodable;  // the characters that code page 936 cannot represent, in order
  bool ok() const { return unencodable.isEmpty(); }
};

GbkEncoding EncodeGbk(QStringView text);

}  // namespace tarvelo
