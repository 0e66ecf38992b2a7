/*
 * Hashes and checks passwords through libsodium's Argon2id functions, taking each password as
 * UTF-8. Every method first makes sure the library is initialised and reports failure through its
 * return value. The hasher's own parameters matter for new hashes and for needsRehash, while
 * verify reads them from the stored text.
 */
#include "admin/server/password_hash.h"

#include <sodium.h>

namespace tarvelo::admin::server {
namespace {

bool SodiumReady() {
  // A static local is initialised once even when several threads arrive together; sodium_init
  // returns 1, also fine, if it has run before.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

constexpr size_t kBytesPerKiB = 1024;

}  // namespace

QByteArray Argon2idHasher::hash(const QString& password) const {
  if (!SodiumReady()) return {};
  const QByteArray plain = password.toUtf8();
  char hash[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(hash, plain.constData(),
                                 static_cast<unsigned long long>(plain.size()), params_.passes,
                                 params_.memoryKiB * kBytesPerKiB) != 0) {
    return {};
  }
  // The buffer holds NUL-terminated text, so the copy ends there and leaves out the padding.
  return QByteArray(hash);
}

bool Argon2idHasher::verify(const QByteArray& hash, const QString& password) const {
  if (!SodiumReady() || hash.isEmpty()) return false;
  const QByteArray plain = password.toUtf8();
  return crypto_pwhash_argon2id_str_verify(hash.constData(), plain.constData(),
                                           static_cast<unsigned long long>(plain.size())) == 0;
}

bool Argon2idHasher::needsRehash(const QByteArray& hash) const {
  if (!SodiumReady()) return false;
  // Non-zero for other parameters (1) and for a text that is no Argon2id hash at all (-1).
  return crypto_pwhash_argon2id_str_needs_rehash(hash.constData(), params_.passes,
                                                 params_.memoryKiB * kBytesPerKiB) != 0;
}

}  // namespace tarvelo::admin::server
