#pragma once

#include <QList>
#include <QString>

namespace tarvelo {

// One row of the room list as the window shows it.
struct RoomRow {
  QString number;  // 1, 2, ... in list order
  QString name;
  QString headCount;
};

// The rows of a liebiao list: entries "name%%%%count" joined by the list separator; an entry
// without a head count ("name" or "name%%%%") gives no row and takes no number.
QList<RoomRow> RoomRows(const QString& list);

}  // namespace tarvelo
