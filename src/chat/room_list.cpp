#include "chat/room_list.h"

#include "net/message.h"

namespace tarvelo {

QList<RoomRow> RoomRows(const QString& list) {
  QList<RoomRow> rows;
  for (const QString& entry : list.split(QLatin1String(kListSeparator))) {
    const QStringList pieces = entry.split(QLatin1String(kRoomEntrySeparator));
    if (pieces.size() < 2) continue;
    rows.append({QString::number(rows.size() + 1), pieces[0], pieces[1]});
  }
  return rows;
}

}  // namespace tarvelo
