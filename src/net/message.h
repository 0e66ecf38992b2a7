#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvelo {

class DataCipher;

// Separators of the message text; fields are never escaped.
inline constexpr char kFieldSeparator[] = "***&&&^^^";
inline constexpr char kListSeparator[] = "$$$###@@@";
inline constexpr char kRoomEntrySeparator[] = "%%%%";
// Sent plain, neither enciphered nor compressed.
inline constexpr char kKeepAlive[] = "aaaa";

// Bytes to text: the bytes up to the first zero byte, decoded from code page 936.
QString BytesToText(QByteArrayView bytes);

// Joins the fields with the field separator and returns the GBK bytes. A character that the
// code page cannot hold is sent as '?'.
QByteArray JoinFields(const QStringList& fields);

// Splits GBK bytes on a separator and decodes every piece.
QStringList SplitFields(QByteArrayView text, QByteArrayView separator = kFieldSeparator);

// A message as it travels: the joined fields, enciphered.
QByteArray EncodeMessage(const QStringList& fields, const DataCipher& cipher);
// The fields of a deciphered unit; no fields when the unit is invalid.
QStringList DecodeMessage(QByteArrayView unit, const DataCipher& cipher);

}  // namespace tarvelo
