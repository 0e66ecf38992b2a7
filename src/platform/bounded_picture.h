#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

namespace tarvelo {

// No picture box of the program is near these: a larger picture is refused unread, so a hostile
// host cannot make the program allocate gigabytes for one image.
inline constexpr qsizetype kMaxPictureBytes = 8 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 4096;

// True when `bytes` are within the byte limit and their image header, if any, within the side
// limit; nothing is decoded.
bool WithinPictureLimits(const QByteArray& bytes);

// The picture in `bytes`, or a null image when they hold none or more than the limits allow. The
// byte count and the dimensions in the image header are checked before anything is decoded.
QImage ReadBoundedPicture(const QByteArray& bytes);

}  // namespace tarvelo
