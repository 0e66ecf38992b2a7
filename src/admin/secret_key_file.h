#pragma once

#include "update/update_signature.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvelo::admin {

// A file of signing keys: the 64 bytes of an Ed25519 secret key (which hold the public key too),
// created owner-only (platform/owner_only_file.h).

std::optional<QByteArray> ReadSecretKeyFile(const QString& path, QString& error);
// The key pair kept in the file, which is made with a new pair when it does not exist yet.
std::optional<KeyPair> LoadOrCreateKeyPair(const QString& path, QString& error);

}  // namespace tarvelo::admin
