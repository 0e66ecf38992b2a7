#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarvelo {

// The texts that a text read of a non-text column gives, in the Chinese (zh-CN) locale the
// client runs in:
//   Byte, Integer, Long        plain decimal                       "-32768", "333333333"
//   Single                     up to 7 significant digits          "1.1"
//   Double                     up to 15 significant digits, an     "444.555", "1E+20", "1E-05"
//                              exponent only below 1E-4 or from 1E+15
//   Currency                   as Double, without currency sign    "3.5", "0"
//                              or trailing zeros
//   Date/Time                  yyyy/M/d H:mm:ss; the date alone    "1974/9/21",
//                              at midnight, the time alone on      "2010/5/13 14:05:09",
//                              day zero (1899/12/30)               "8:30:00"
//   Yes/No                     "True" or "False"
//   Replication ID             {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
//   Binary, OLE object         the bytes in upper-case hexadecimal
QString JetDoubleText(double value);
QString JetSingleText(float value);
QString JetDateText(double oleDate);
QString JetBooleanText(bool value);
QString JetGuidText(QByteArrayView sixteenBytes);
QString JetBinaryText(QByteArrayView bytes);

// A Single kept as the double whose shortest text equals its text read, so that numbers
// compare and print the way the file's user sees them (1.1f is kept as 1.1, not 1.10000002).
double JetSingleAsDouble(float value);

}  // namespace tarvelo
