#include "base/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace tarvelo {
namespace {

// CP936 rather than GBK: it is the Windows code page, which also maps 0x80 to the euro sign.
constexpr const char* kCodePage = "CP936";

class Iconv {
 public:
  Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Iconv() { iconv_close(handle_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts as much as possible; returns false on an invalid or incomplete sequence at *in.
  bool convert(const char*& in, size_t& inLeft, QByteArray& out) {
    char buffer[4096];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      size_t rc = iconv(handle_, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr - buffer);
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

  void reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t handle_;
};

}  // namespace

QString DecodeGbk(QByteArrayView bytes) {
  Iconv converter("UTF-8", kCodePage);
  QByteArray utf8;
  utf8.reserve(bytes.size() * 3 / 2);
  const char* in = bytes.data();
  size_t inLeft = static_cast<size_t>(bytes.size());
  while (!converter.convert(in, inLeft, utf8)) {
    utf8.append("\xEF\xBF\xBD");  // U+FFFD for the one byte that cannot start a character
    ++in;
    --inLeft;
    converter.reset();
  }
  return QString::fromUtf8(utf8);
}

GbkEncoding EncodeGbk(QStringView text) {
  Iconv converter(kCodePage, "UTF-8");
  const QByteArray utf8 = text.toUtf8();
  GbkEncoding result;
  result.bytes.reserve(utf8.size());
  const char* in = utf8.constData();
  size_t inLeft = static_cast<size_t>(utf8.size());
  while (!converter.convert(in, inLeft, result.bytes)) {
    // The input is well-formed UTF-8, so a failure is one character that the code page lacks.
    const auto lead = static_cast<unsigned char>(*in);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    result.unencodable.append(QString::fromUtf8(in, static_cast<qsizetype>(length)));
    result.bytes.append('?');
    in += length;
    inLeft -= length;
    converter.reset();
  }
  return result;
}

}  // namespace tarvelo
