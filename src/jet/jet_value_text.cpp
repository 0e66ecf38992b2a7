/*
 * Formats values read from the file as the text a reader of it sees, one formatter for each kind
 * of value. Doubles and singles share one printf helper and differ only in their significant
 * digits. Input that does not fit its type falls back to a plainer form: a date outside the
 * calendar range prints as a double, an identifier of the wrong length as hexadecimal. The
 * functions keep no state between calls.
 */
#include "jet/jet_value_text.h"

#include <QDate>
#include <QTime>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvelo {
namespace {

// Dates are days since 1899/12/30; the fraction is the time of day, also for negative days.
constexpr qint64 kFirstDay = -657434;  // 100/1/1
constexpr qint64 kLastDay = 2958465;   // 9999/12/31
constexpr int kSecondsPerDay = 86400;

QString PrintfText(const char* format, double value) {
  // The longest %.15G text, such as -1.23456789012345E-308, has 22 characters, so 64 leaves ample
  // room.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return QString::fromLatin1(buffer);
}

}  // namespace

QString JetDoubleText(double value) {
  if (value == 0) return QStringLiteral("0");  // also for -0
  return PrintfText("%.15G", value);
}

QString JetSingleText(float value) {
  if (value == 0) return QStringLiteral("0");
  return PrintfText("%.7G", value);
}

double JetSingleAsDouble(float value) {
  // Goes through the decimal text because plain widening would keep the binary error of the float.
  return std::strtod(JetSingleText(value).toLatin1().constData(), nullptr);
}

QString JetDateText(double oleDate) {
  // Finiteness is tested first, since casting NaN or infinity to an integer is undefined.
  if (!std::isfinite(oleDate) || oleDate < kFirstDay || oleDate >= kLastDay + 1) {
    return JetDoubleText(oleDate);  // not a date the engine can show
  }
  qint64 days = static_cast<qint64>(std::trunc(oleDate));
  // The fraction counts forward within the day even when negative: -1.25 gives day -1 and 21600
  // seconds, so 1899/12/29 6:00:00.
  qint64 seconds = std::llround(std::fabs(oleDate - static_cast<double>(days)) * kSecondsPerDay);
  if (seconds == kSecondsPerDay) {
    seconds = 0;
    days += oleDate < 0 ? -1 : 1;
  }
  const QDate date = QDate(1899, 12, 30).addDays(days);
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
  const QString dateText =
      QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
  const QString timeText = time.toString(QStringLiteral("H:mm:ss"));
  // Tested before midnight, so 0.0 reads 0:00:00 and not as a date.
  if (days == 0) return timeText;
  if (seconds == 0) return dateText;
  return dateText + QLatin1Char(' ') + timeText;
}

QString JetBooleanText(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString JetGuidText(QByteArrayView sixteenBytes) {
  if (sixteenBytes.size() != 16) return JetBinaryText(sixteenBytes);
  const char* bytes = sixteenBytes.data();
  // The first three groups are little-endian numbers, the last two plain bytes.
  return QStringLiteral("{%1-%2-%3-%4-%5}")
      .arg(qFromLittleEndian<quint32>(bytes), 8, 16, QLatin1Char('0'))
      .arg(qFromLittleEndian<quint16>(bytes + 4), 4, 16, QLatin1Char('0'))
      .arg(qFromLittleEndian<quint16>(bytes + 6), 4, 16, QLatin1Char('0'))
      .arg(QString::fromLatin1(sixteenBytes.sliced(8, 2).toByteArray().toHex()))
      .arg(QString::fromLatin1(sixteenBytes.sliced(10, 6).toByteArray().toHex()))
      .toUpper();
}

QString JetBinaryText(QByteArrayView bytes) {
  return QString::fromLatin1(bytes.toByteArray().toHex()).toUpper();
}

}  // namespace tarvelo
