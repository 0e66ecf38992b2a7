#pragma once

#include <QDateTime>
#include <QString>

namespace tarvelo {

// The date and time a message block carries: year, month and day, then hours, minutes and seconds
// down to the last one that is not zero ("2026年3月5日14时5分", "2026年3月5日"), without leading
// zeros.
QString ChatDateTimeText(const QDateTime& when);

// A message as it is posted: the poster, the time, a line break, three spaces and the text.
QString ChatMessageBlock(const QString& userName, const QDateTime& when, const QString& text);

}  // namespace tarvelo
