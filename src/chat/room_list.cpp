/*
 * Splits a room list into entries and each entry into name and count.
 */
#include "chat/room_list.h"

#include "base/text_split.h"
#include "net/message.h"

namespace tarvelo {

QList<RoomRow> RoomRows(const QString& list) {
  QList<RoomRow> rows;
  for (const QString& entry : SplitText(list, QLatin1StringView(kListSeparator))) {
    const QStringList pieces = SplitText(entry, QLatin1StringView(kRoomEntrySeparator));
    if (pieces.size() < 2) continue;
    // The size is read before the append, so the first row gets 1.
    rows.append({QString::number(rows.size() + 1), pieces[0], pieces[1]});
  }
  return rows;
}

}  // namespace tarvelo
