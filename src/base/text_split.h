#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvelo {

// Splits GBK bytes on a separator that matches only at character boundaries (a byte of 0x80 or
// more starts a two-byte character). Empty inner pieces are kept, a trailing empty piece is
// dropped, an empty text has no pieces and an empty separator yields the whole text.
QList<QByteArray> SplitText(QByteArrayView text, QByteArrayView separator);

// The same rule over text already decoded: the inner lists of a message's fields.
QStringList SplitText(const QString& text, QLatin1StringView separator);

}  // namespace tarvelo
