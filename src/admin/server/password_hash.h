#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo::admin::server {

// Salted password hashes in the self-describing libsodium string form, so that hashes made with
// other limits still verify.
enum class HashLimits {
  Interactive,  // the production setting
  Minimum,      // fast, for tests and benchmarks only
};

// Empty on failure (out of memory).
QByteArray HashPassword(const QString& password, HashLimits limits);
bool VerifyPassword(const QByteArray& hash, const QString& password);

}  // namespace tarvelo::admin::server
