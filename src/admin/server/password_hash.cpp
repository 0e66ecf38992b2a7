#include "admin/server/password_hash.h"

#include <sodium.h>

namespace tarvelo::admin::server {
namespace {

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

QByteArray HashPassword(const QString& password, HashLimits limits) {
  if (!SodiumReady()) return {};
  const QByteArray plain = password.toUtf8();
  const bool interactive = limits == HashLimits::Interactive;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(
          hash, plain.constData(), static_cast<unsigned long long>(plain.size()),
          interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
          interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
    return {};
  }
  return QByteArray(hash);
}

bool VerifyPassword(const QByteArray& hash, const QString& password) {
  if (!SodiumReady() || hash.isEmpty()) return false;
  const QByteArray plain = password.toUtf8();
  return crypto_pwhash_str_verify(hash.constData(), plain.constData(),
                                  static_cast<unsigned long long>(plain.size())) == 0;
}

}  // namespace tarvelo::admin::server
