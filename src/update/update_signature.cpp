/*
 * Signs program files with a trailer at their end and verifies them. Signing and verifying share
 * HasTrailer, which looks for the magic, and HashPrefix, which streams the program bytes into a
 * signature state, so both cover the same bytes. The two helpers move the file position, so code
 * after them seeks before it reads or writes. Functions that sign, verify or make keys start
 * libsodium first, and sizes are checked before raw pointers reach it.
 */
#include "update/update_signature.h"

#include <sodium.h>

#include <QFile>

#include <mutex>

namespace tarvelo {
namespace {

constexpr qint64 kReadChunk = 64 * 1024;
// 72 - 64 = 8: the magic's characters without the literal's closing zero.
constexpr qsizetype kMagicSize = kSignatureTrailerSize - kSignatureSize;

void InitSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) qFatal("libsodium cannot start");
  });
}

// Feeds the first `length` bytes of the open file into the signature state.
bool HashPrefix(QFile& file, qint64 length, crypto_sign_state& state) {
  crypto_sign_init(&state);
  QByteArray chunk(kReadChunk, Qt::Uninitialized);
  if (!file.seek(0)) return false;
  for (qint64 left = length; left > 0;) {
    // A 150000-byte program is fed as 65536, 65536 and 18928 bytes; the min keeps the trailer out
    // of the hash.
    const qint64 read = file.read(chunk.data(), std::min(left, kReadChunk));
    // The end of the file before `length` bytes is a failure too; without this check the loop
    // would not end.
    if (read <= 0) return false;
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(chunk.constData()),
                       static_cast<unsigned long long>(read));
    left -= read;
  }
  return true;
}

bool HasTrailer(QFile& file) {
  if (file.size() < kSignatureTrailerSize) return false;
  if (!file.seek(file.size() - kMagicSize)) return false;
  return file.read(kMagicSize) == QByteArrayView(kSignatureMagic, kMagicSize);
}

}  // namespace

std::optional<QByteArray> PublicKeyFromHex(QStringView hex) {
  const QByteArray digits = hex.trimmed().toLatin1();
  if (digits.size() != 2 * kPublicKeySize) return std::nullopt;
  QByteArray key(kPublicKeySize, '\0');
  size_t length = 0;
  // With no characters to ignore and no end pointer, one character that is not a hex digit fails
  // the whole conversion.
  if (sodium_hex2bin(reinterpret_cast<unsigned char*>(key.data()), key.size(), digits.constData(),
                     digits.size(), nullptr, &length, nullptr) != 0 ||
      length != static_cast<size_t>(kPublicKeySize)) {
    return std::nullopt;
  }
  return key;
}

QString ToHex(QByteArrayView bytes) {
  return QString::fromLatin1(bytes.toByteArray().toHex());
}

SignatureCheck VerifyProgramSignature(const QString& path, QByteArrayView publicKey) {
  InitSodium();
  // libsodium gets a bare pointer and reads 32 bytes from it, so a key of another length must stop
  // here.
  if (publicKey.size() != kPublicKeySize) return SignatureCheck::NoPublicKey;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return SignatureCheck::Unreadable;
  if (!HasTrailer(file)) return SignatureCheck::Unsigned;
  // A file of 1000072 bytes holds 1000000 program bytes, and its signature starts at offset
  // 1000000.
  const qint64 programSize = file.size() - kSignatureTrailerSize;
  if (!file.seek(programSize)) return SignatureCheck::Unreadable;
  QByteArray signature = file.read(kSignatureSize);
  crypto_sign_state state;
  if (signature.size() != kSignatureSize || !HashPrefix(file, programSize, state)) {
    return SignatureCheck::Unreadable;
  }
  const int verdict = crypto_sign_final_verify(
      &state, reinterpret_cast<const unsigned char*>(signature.constData()),
      reinterpret_cast<const unsigned char*>(publicKey.data()));
  return verdict == 0 ? SignatureCheck::Authentic : SignatureCheck::Forged;
}

SignatureCheck VerifyProgramSignature(const QString& path, QStringView publicKeyHex) {
  const std::optional<QByteArray> key = PublicKeyFromHex(publicKeyHex);
  if (!key) return SignatureCheck::NoPublicKey;
  return VerifyProgramSignature(path, QByteArrayView(*key));
}

KeyPair MakeSigningKeyPair() {
  InitSodium();
  KeyPair pair{QByteArray(kPublicKeySize, '\0'), QByteArray(kSecretKeySize, '\0')};
  crypto_sign_keypair(reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                      reinterpret_cast<unsigned char*>(pair.secretKey.data()));
  return pair;
}

QByteArray PublicKeyOf(QByteArrayView secretKey) {
  InitSodium();
  if (secretKey.size() != kSecretKeySize) return {};
  QByteArray publicKey(kPublicKeySize, '\0');
  // Copies the last 32 of the 64 bytes, where libsodium keeps the public key.
  crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(publicKey.data()),
                               reinterpret_cast<const unsigned char*>(secretKey.data()));
  return publicKey;
}

QString AppendProgramSignature(const QString& path, QByteArrayView secretKey) {
  InitSodium();
  if (secretKey.size() != kSecretKeySize) {
    return QStringLiteral("the secret key must be %1 bytes").arg(kSecretKeySize);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return file.errorString();
  if (HasTrailer(file)) return QStringLiteral("the file is already signed");
  crypto_sign_state state;
  // The hash is taken before the trailer is written, so it covers the same bytes that verification
  // later finds by subtracting the trailer size.
  if (!HashPrefix(file, file.size(), state)) return QStringLiteral("the file cannot be read");
  QByteArray trailer(kSignatureSize, '\0');
  crypto_sign_final_create(&state, reinterpret_cast<unsigned char*>(trailer.data()), nullptr,
                           reinterpret_cast<const unsigned char*>(secretKey.data()));
  trailer.append(kSignatureMagic, kMagicSize);
  // QFile buffers writes, so a full disk may show only at flush().
  if (!file.seek(file.size()) || file.write(trailer) != trailer.size() || !file.flush()) {
    return file.errorString();
  }
  return {};
}

}  // namespace tarvelo
