#pragma once

#include <QByteArrayView>
#include <QImage>

namespace tarvelo {

// Decodes a picture. Bytes that begin as PNG, JPEG, BMP or GIF files do are read by that format's
// reader alone; any other bytes, or bytes that reader refuses, as Qt reads an unnamed format:
// by asking every image plugin, which loads each plugin's library into the program (a dozen
// libraries that the start would otherwise wait for).
QImage DecodePicture(QByteArrayView bytes);

}  // namespace tarvelo
