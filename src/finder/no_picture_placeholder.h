#pragma once

#include <QByteArray>

namespace tarvelo {

// The picture shown when a product picture cannot be fetched: an 800 x 600 baseline JPEG with
// 暂无图片 in black on white, built into the program.
QByteArray NoPicturePlaceholder();

}  // namespace tarvelo
