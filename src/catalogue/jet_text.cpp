#include "catalogue/jet_text.h"

#include <iconv.h>

#include <QtEndian>

#include <cerrno>

namespace tarvelo {
namespace {

constexpr char kCompressionSeparator = '\0';

void AppendUcs2(QString& text, QByteArrayView bytes) {
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    text.append(QChar(qFromLittleEndian<char16_t>(bytes.data() + i)));
  }
}

void AppendLatin1(QString& text, QByteArrayView bytes) {
  for (const char byte : bytes) text.append(QChar(static_cast<unsigned char>(byte)));
}

bool IsCompressed(QByteArrayView stored) {
  return stored.size() >= 2 && static_cast<unsigned char>(stored[0]) == 0xFF &&
         static_cast<unsigned char>(stored[1]) == 0xFE;
}

QString DecodeWithIconv(QByteArrayView stored, const QByteArray& charset) {
  iconv_t converter = iconv_open("UTF-16LE", charset.constData());
  if (converter == reinterpret_cast<iconv_t>(-1)) converter = iconv_open("UTF-16LE", "CP1252");
  if (converter == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(stored);
  QString text;
  text.reserve(stored.size());
  char* in = const_cast<char*>(stored.data());
  size_t inLeft = static_cast<size_t>(stored.size());
  char16_t buffer[1024];
  while (inLeft > 0) {
    char* out = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(converter, &in, &inLeft, &out, &outLeft);
    text.append(QStringView(buffer, (reinterpret_cast<char16_t*>(out) - buffer)));
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      // One undecodable byte (or a sequence cut short at the end) becomes one replacement mark.
      text.append(QChar::ReplacementCharacter);
      ++in;
      --inLeft;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(converter);
  return text;
}

}  // namespace

QString DecodeJet4Text(QByteArrayView stored) {
  QString text;
  if (!IsCompressed(stored)) {
    text.reserve(stored.size() / 2);
    AppendUcs2(text, stored);
    return text;
  }
  text.reserve(stored.size());
  bool compressedRun = true;
  qsizetype runStart = 2;
  for (qsizetype i = 2; i <= stored.size(); ++i) {
    if (i < stored.size() && stored[i] != kCompressionSeparator) continue;
    const QByteArrayView run = stored.sliced(runStart, i - runStart);
    compressedRun ? AppendLatin1(text, run) : AppendUcs2(text, run);
    compressedRun = !compressedRun;
    runStart = i + 1;
  }
  return text;
}

QString DecodeJet3Text(QByteArrayView stored, int codePage) {
  return DecodeWithIconv(stored, "CP" + QByteArray::number(codePage));
}

}  // namespace tarvelo
