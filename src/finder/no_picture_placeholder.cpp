/*
 * Reads the placeholder from the program's resources once, on first use; if that fails, later
 * calls return empty bytes too.
 */
#include "finder/no_picture_placeholder.h"

#include <QFile>

namespace tarvelo {

QByteArray NoPicturePlaceholder() {
  static const QByteArray bytes = [] {
    QFile file(QStringLiteral(":/finder/no_picture_placeholder.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  return bytes;
}

}  // namespace tarvelo
