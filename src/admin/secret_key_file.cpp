/*
 * Loads a signing key pair from a file that holds only the secret key, deriving the public key
 * from it, and makes the file on first use. An existing file that cannot be read is an error and
 * is not replaced.
 */
#include "admin/secret_key_file.h"

#include "platform/owner_only_file.h"

#include <QFile>

namespace tarvelo::admin {

std::optional<QByteArray> ReadSecretKeyFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  // Asking for one byte more than a key makes an overlong file fail the size check too.
  const QByteArray secretKey = file.read(kSecretKeySize + 1);
  if (secretKey.size() != kSecretKeySize) {
    error = QStringLiteral("%1 is not a secret key file").arg(path);
    return std::nullopt;
  }
  return secretKey;
}

std::optional<KeyPair> LoadOrCreateKeyPair(const QString& path, QString& error) {
  if (QFile::exists(path)) {
    const std::optional<QByteArray> secretKey = ReadSecretKeyFile(path, error);
    if (!secretKey) return std::nullopt;
    return KeyPair{PublicKeyOf(*secretKey), *secretKey};
  }
  const KeyPair keys = MakeSigningKeyPair();
  if (!CreateOwnerOnlyFile(path, keys.secretKey, error)) return std::nullopt;
  return keys;
}

}  // namespace tarvelo::admin
