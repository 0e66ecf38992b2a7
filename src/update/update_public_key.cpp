/*
 * Prefers a non-blank setting to the built-in key; a malformed setting gives an empty key, with no
 * fallback.
 */
#include "update/update_public_key.h"

#include "update/update_signature.h"

namespace tarvelo {

QString BuiltInUpdatePublicKey() {
  return QStringLiteral(TARVELO_UPDATE_PUBLIC_KEY);
}

QString ChooseUpdatePublicKey(const QString& setting, const QString& builtIn) {
  const QString key = setting.trimmed().isEmpty() ? builtIn : setting.trimmed();
  return PublicKeyFromHex(key) ? key : QString();
}

}  // namespace tarvelo
