/*
 * Converts between field lists and enciphered units; the way in undoes the steps of the way out in
 * reverse order.
 */
#include "net/message.h"

#include "base/gbk.h"
#include "base/text_split.h"
#include "net/data_cipher.h"

namespace tarvelo {
namespace {

QByteArrayView UpToFirstZero(QByteArrayView bytes) {
  const qsizetype zero = bytes.indexOf('\0');
  return zero < 0 ? bytes : bytes.first(zero);
}

}  // namespace

QString BytesToText(QByteArrayView bytes) {
  return DecodeGbk(UpToFirstZero(bytes));
}

QByteArray JoinFields(const QStringList& fields) {
  return EncodeGbk(fields.join(QLatin1String(kFieldSeparator))).bytes;
}

QStringList SplitFields(QByteArrayView text, QByteArrayView separator) {
  QStringList fields;
  for (const QByteArray& piece : SplitText(text, separator)) fields.append(DecodeGbk(piece));
  return fields;
}

QByteArray EncodeMessage(const QStringList& fields, const DataCipher& cipher) {
  return cipher.encipher(JoinFields(fields));
}

QStringList DecodeMessage(QByteArrayView unit, const DataCipher& cipher) {
  // The cut comes before the split, so fields behind a zero byte are dropped. The deciphered
  // temporary lives until this statement ends, which keeps the view into it valid.
  return SplitFields(UpToFirstZero(cipher.decipher(unit)));
}

}  // namespace tarvelo
