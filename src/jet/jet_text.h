#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tarvelo {

// Text and Memo values of a Jet 4 file, as UTF-8: stored as UCS-2 little endian, or
// "compressed" (FF FE, then one-byte Latin-1 runs and two-byte runs separated by zero bytes).
// Zero characters inside the value are kept; a trailing odd byte is dropped; a lone surrogate
// becomes U+FFFD.
QByteArray Jet4TextToUtf8(QByteArrayView stored);
// The same into `text`, reusing its room.
void Jet4TextToUtf8(QByteArrayView stored, QByteArray& text);

// Text and Memo values of a Jet 3 file are bytes in the file's code page (936 for a Chinese
// database); bytes that do not decode become U+FFFD.
QByteArray Jet3TextToUtf8(QByteArrayView stored, int codePage);

}  // namespace tarvelo
