/*
 * Converts text as Jet files store it to UTF-8, putting U+FFFD where a character cannot be
 * decoded. Jet 4 text is UTF-16 units, or alternating runs of single bytes and units, which the
 * helpers write out through AppendCodePoint. Jet 3 text is in the database's code page and goes
 * through iconv.
 */
#include "catalogue/jet_text.h"

#include <iconv.h>

#include <QtEndian>

#include <cerrno>

namespace tarvelo {
namespace {

constexpr char kCompressionSeparator = '\0';
constexpr char32_t kReplacement = 0xFFFD;
constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";

// Writes one to four bytes by range: U+4E2D takes three, E4 B8 AD. Surrogates must not get here;
// AppendUcs2 pairs or replaces them.
void AppendCodePoint(QByteArray& out, char32_t code) {
  if (code < 0x80) {
    out.append(static_cast<char>(code));
  } else if (code < 0x800) {
    out.append(static_cast<char>(0xC0 | (code >> 6)));
    out.append(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.append(static_cast<char>(0xE0 | (code >> 12)));
    out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.append(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.append(static_cast<char>(0xF0 | (code >> 18)));
    out.append(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.append(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

void AppendUcs2(QByteArray& out, QByteArrayView bytes) {
  // An odd last byte is ignored.
  const qsizetype units = bytes.size() / 2;
  for (qsizetype i = 0; i < units; ++i) {
    const char16_t unit = qFromLittleEndian<char16_t>(bytes.data() + 2 * i);
    if (QChar::isHighSurrogate(unit) && i + 1 < units) {
      const char16_t low = qFromLittleEndian<char16_t>(bytes.data() + 2 * (i + 1));
      if (QChar::isLowSurrogate(low)) {
        // The units D83D and DE00 together give U+1F600; the extra increment skips the low one.
        AppendCodePoint(out, QChar::surrogateToUcs4(unit, low));
        ++i;
        continue;
      }
    }
    AppendCodePoint(out, QChar::isSurrogate(unit) ? kReplacement : unit);
  }
}

// Each byte is the code point of the same number: E9 becomes U+00E9, written C3 A9.
void AppendLatin1(QByteArray& out, QByteArrayView bytes) {
  for (const char byte : bytes) AppendCodePoint(out, static_cast<unsigned char>(byte));
}

bool IsCompressed(QByteArrayView stored) {
  return stored.size() >= 2 && static_cast<unsigned char>(stored[0]) == 0xFF &&
         static_cast<unsigned char>(stored[1]) == 0xFE;
}

}  // namespace

QByteArray Jet4TextToUtf8(QByteArrayView stored) {
  QByteArray text;
  if (!IsCompressed(stored)) {
    text.reserve(stored.size() * 3 / 2);
    AppendUcs2(text, stored);
    return text;
  }
  text.reserve(stored.size() * 3);
  // A zero byte switches between the two kinds of run. FF FE 41 00 2D 4E 00 42 is "A" as a single
  // byte, U+4E2D as a unit, then "B" as a single byte.
  bool compressedRun = true;
  qsizetype runStart = 2;
  // The index goes one past the last byte so that the final run, which no separator ends, is
  // written too.
  for (qsizetype i = 2; i <= stored.size(); ++i) {
    if (i < stored.size() && stored[i] != kCompressionSeparator) continue;
    const QByteArrayView run = stored.sliced(runStart, i - runStart);
    compressedRun ? AppendLatin1(text, run) : AppendUcs2(text, run);
    compressedRun = !compressedRun;
    runStart = i + 1;
  }
  return text;
}

QByteArray Jet3TextToUtf8(QByteArrayView stored, int codePage) {
  const QByteArray charset = "CP" + QByteArray::number(codePage);
  iconv_t converter = iconv_open("UTF-8", charset.constData());
  // An unknown code page is read as CP1252, and if iconv lacks that too, as Latin-1.
  if (converter == reinterpret_cast<iconv_t>(-1)) converter = iconv_open("UTF-8", "CP1252");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    QByteArray text;
    AppendLatin1(text, stored);
    return text;
  }
  QByteArray text;
  text.reserve(stored.size() * 2);
  char* in = const_cast<char*>(stored.data());
  size_t inLeft = static_cast<size_t>(stored.size());
  char buffer[1024];
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(converter, &in, &inLeft, &out, &outLeft);
    // iconv has advanced `in` and `inLeft`, so a full buffer just means another pass; what it
    // converted before an error is kept.
    text.append(buffer, out - buffer);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      // One undecodable byte (or a sequence cut short at the end) becomes one replacement mark.
      text.append(kReplacementUtf8);
      ++in;
      --inLeft;
      // Clears any shift state, so the next byte starts afresh.
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(converter);
  return text;
}

}  // namespace tarvelo
