#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarvelo {

// A signed program file is the program's bytes followed by a trailer:
//   64 bytes  Ed25519ph signature (libsodium crypto_sign_init/update/final) of the program bytes
//    8 bytes  the magic "TVSIGN01"
// An executable ignores bytes after its image, so a signed build runs as it is.
inline constexpr char kSignatureMagic[] = "TVSIGN01";
inline constexpr qsizetype kSignatureSize = 64;
inline constexpr qsizetype kSignatureTrailerSize = kSignatureSize + 8;
inline constexpr qsizetype kPublicKeySize = 32;
inline constexpr qsizetype kSecretKeySize = 64;

enum class SignatureCheck {
  Authentic,
  Unsigned,     // no trailer (or a file too short to hold one)
  Forged,       // a trailer whose signature does not match the bytes and the key
  Unreadable,   // the file cannot be read
  NoPublicKey,  // no valid public key is configured: nothing can be authentic
};

// A 32-byte public key from 64 hex digits, or nothing.
std::optional<QByteArray> PublicKeyFromHex(QStringView hex);
QString ToHex(QByteArrayView bytes);

SignatureCheck VerifyProgramSignature(const QString& path, QByteArrayView publicKey);
// Same, with the key as configured (hex text).
SignatureCheck VerifyProgramSignature(const QString& path, QStringView publicKeyHex);

struct KeyPair {
  QByteArray publicKey;  // kPublicKeySize bytes
  QByteArray secretKey;  // kSecretKeySize bytes
};
KeyPair MakeSigningKeyPair();
// The public half of a secret key (which holds it); empty for anything that is no secret key.
QByteArray PublicKeyOf(QByteArrayView secretKey);

// Appends the trailer to the file; empty on success, else the reason. An already signed file is
// refused, so that a build is never signed twice by accident.
QString AppendProgramSignature(const QString& path, QByteArrayView secretKey);

}  // namespace tarvelo
