#include "jet/writer/jet_writer_text.h"

namespace tarvelo::jet {
namespace {

constexpr char kCompressedMarker[] = {'\xFF', '\xFE'};

bool FitsOneByte(char16_t code) {
  return code != 0 && code <= 0xFF;
}

void AppendUnit(QByteArray& out, char16_t code) {
  out.append(static_cast<char>(code & 0xFF));
  out.append(static_cast<char>(code >> 8));
}

QByteArray Uncompressed(QStringView text) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (QChar c : text) AppendUnit(out, c.unicode());
  return out;
}

// In a two-byte run a zero low byte would read as the switch, so such characters (and the zero
// character itself) make the compressed form impossible.
bool Compressible(QStringView text) {
  for (QChar c : text) {
    if ((c.unicode() & 0xFF) == 0) return false;
  }
  return true;
}

QByteArray Compressed(QStringView text) {
  QByteArray out(kCompressedMarker, sizeof kCompressedMarker);
  bool oneByte = true;
  for (QChar c : text) {
    const char16_t code = c.unicode();
    if (FitsOneByte(code) != oneByte) {
      out.append('\0');
      oneByte = !oneByte;
    }
    if (oneByte) {
      out.append(static_cast<char>(code));
    } else {
      AppendUnit(out, code);
    }
  }
  return out;
}

}  // namespace

QByteArray EncodeJetText(QStringView text, bool mayCompress) {
  if (mayCompress && !text.isEmpty() && Compressible(text)) {
    QByteArray compressed = Compressed(text);
    if (compressed.size() < text.size() * 2) return compressed;
  }
  return Uncompressed(text);
}

}  // namespace tarvelo::jet
