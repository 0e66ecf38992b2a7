/*
 * Builds the text of a posted message, with the time formatted separately and set in brackets
 * after the poster's name.
 */
#include "chat/message_block.h"

namespace tarvelo {

QString ChatDateTimeText(const QDateTime& when) {
  const QDate date = when.date();
  const QTime time = when.time();
  QString text = QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
  // Zeros before the last non-zero part stay: 14:00:07 gives 14时0分7秒, 14:00:00 gives 14时, and
  // midnight adds nothing.
  if (time.second() != 0) {
    text += QStringLiteral("%1时%2分%3秒").arg(time.hour()).arg(time.minute()).arg(time.second());
  } else if (time.minute() != 0) {
    text += QStringLiteral("%1时%2分").arg(time.hour()).arg(time.minute());
  } else if (time.hour() != 0) {
    text += QStringLiteral("%1时").arg(time.hour());
  }
  return text;
}

QString ChatMessageBlock(const QString& userName, const QDateTime& when, const QString& text) {
  return userName + QStringLiteral(" (") + ChatDateTimeText(when) + QStringLiteral(")\r\n   ") +
         text;
}

}  // namespace tarvelo
