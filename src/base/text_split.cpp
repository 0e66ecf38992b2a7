#include "base/text_split.h"

namespace tarvelo {

QList<QByteArray> SplitText(QByteArrayView text, QByteArrayView separator) {
  QList<QByteArray> pieces;
  if (text.isEmpty()) return pieces;
  if (separator.isEmpty()) {
    pieces.append(text.toByteArray());
    return pieces;
  }
  qsizetype pieceStart = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    if (text.sliced(i).startsWith(separator)) {
      pieces.append(text.sliced(pieceStart, i - pieceStart).toByteArray());
      i += separator.size();
      pieceStart = i;
    } else {
      i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1;
    }
  }
  if (pieceStart < text.size()) pieces.append(text.sliced(pieceStart).toByteArray());
  return pieces;
}

QStringList SplitText(const QString& text, QLatin1StringView separator) {
  if (separator.isEmpty()) return text.isEmpty() ? QStringList() : QStringList{text};
  QStringList pieces = text.split(separator);
  // Every separator ends a piece: what follows the last one is a piece only when it is not empty.
  if (pieces.last().isEmpty()) pieces.removeLast();
  return pieces;
}

}  // namespace tarvelo
