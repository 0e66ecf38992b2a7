#pragma once

#include <QByteArrayView>
#include <QImage>

namespace tarvelo {

// The grey picture a disabled tab shows in place of its icon: the icon laid on white and turned
// into greys, white becoming transparent and see-through parts keeping their darkness as alpha.
// A null image when the bytes do not decode.
QImage DisabledIcon(QByteArrayView encoded);
QImage DisabledIcon(const QImage& icon);

}  // namespace tarvelo
