#include "jet/jet_text.h"

#include <iconv.h>

#include <QtEndian>

#include <cerrno>
#include <cstring>

namespace tarvelo {
namespace {

constexpr char kCompressionSeparator = '\0';
constexpr char32_t kReplacement = 0xFFFD;
constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";

// Writes UTF-8 into room made once for the longest possible result, in a buffer that may be
// reused from value to value: values are decoded by the million when a price list is converted.
class Utf8Writer {
 public:
  Utf8Writer(QByteArray& text, qsizetype maxBytes) : text_(text) {
    text_.resize(maxBytes);
    at_ = text_.data();
  }

  void put(char32_t code) {
    if (code < 0x80) {
      *at_++ = static_cast<char>(code);
    } else if (code < 0x800) {
      *at_++ = static_cast<char>(0xC0 | (code >> 6));
      *at_++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      *at_++ = static_cast<char>(0xE0 | (code >> 12));
      *at_++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *at_++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
      *at_++ = static_cast<char>(0xF0 | (code >> 18));
      *at_++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *at_++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *at_++ = static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // Two bytes a unit: at most three bytes of UTF-8 each (a surrogate pair, four for two units).
  void putUcs2(QByteArrayView bytes) {
    const qsizetype units = bytes.size() / 2;
    for (qsizetype i = 0; i < units; ++i) {
      const char16_t unit = qFromLittleEndian<char16_t>(bytes.data() + 2 * i);
      if (QChar::isHighSurrogate(unit) && i + 1 < units) {
        const char16_t low = qFromLittleEndian<char16_t>(bytes.data() + 2 * (i + 1));
        if (QChar::isLowSurrogate(low)) {
          put(QChar::surrogateToUcs4(unit, low));
          ++i;
          continue;
        }
      }
      put(QChar::isSurrogate(unit) ? kReplacement : unit);
    }
  }

  // One byte a character: at most two bytes of UTF-8 each.
  void putLatin1(QByteArrayView bytes) {
    for (const char byte : bytes) {
      const auto code = static_cast<unsigned char>(byte);
      if (code < 0x80) {
        *at_++ = byte;
      } else {
        *at_++ = static_cast<char>(0xC0 | (code >> 6));
        *at_++ = static_cast<char>(0x80 | (code & 0x3F));
      }
    }
  }

  void finish() { text_.truncate(at_ - text_.constData()); }

 private:
  QByteArray& text_;
  char* at_;
};

bool IsCompressed(QByteArrayView stored) {
  return stored.size() >= 2 && static_cast<unsigned char>(stored[0]) == 0xFF &&
         static_cast<unsigned char>(stored[1]) == 0xFE;
}

}  // namespace

QByteArray Jet4TextToUtf8(QByteArrayView stored) {
  QByteArray text;
  Jet4TextToUtf8(stored, text);
  return text;
}

void Jet4TextToUtf8(QByteArrayView stored, QByteArray& out) {
  if (!IsCompressed(stored)) {
    Utf8Writer text(out, stored.size() / 2 * 3);
    text.putUcs2(stored);
    text.finish();
    return;
  }
  Utf8Writer text(out, stored.size() * 2);
  bool compressedRun = true;
  const char* const end = stored.data() + stored.size();
  for (const char* run = stored.data() + 2; run <= end;) {
    const auto* separator =
        static_cast<const char*>(std::memchr(run, kCompressionSeparator, end - run));
    const char* runEnd = separator ? separator : end;
    compressedRun ? text.putLatin1({run, runEnd - run}) : text.putUcs2({run, runEnd - run});
    compressedRun = !compressedRun;
    run = runEnd + 1;
  }
  text.finish();
}

QByteArray Jet3TextToUtf8(QByteArrayView stored, int codePage) {
  const QByteArray charset = "CP" + QByteArray::number(codePage);
  iconv_t converter = iconv_open("UTF-8", charset.constData());
  if (converter == reinterpret_cast<iconv_t>(-1)) converter = iconv_open("UTF-8", "CP1252");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    QByteArray latin1;
    Utf8Writer text(latin1, stored.size() * 2);
    text.putLatin1(stored);
    text.finish();
    return latin1;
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
    text.append(buffer, out - buffer);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      // One undecodable byte (or a sequence cut short at the end) becomes one replacement mark.
      text.append(kReplacementUtf8);
      ++in;
      --inLeft;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(converter);
  return text;
}

}  // namespace tarvelo
