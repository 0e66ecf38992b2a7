#pragma once

#include <QString>

namespace tarvelo {

// The retailer's public key that program updates must be signed with, as built into this
// program (hex, the TARVELO_UPDATE_PUBLIC_KEY build option); empty in a build without one.
QString BuiltInUpdatePublicKey();

// The key that updates are checked with: the security/UpdatePublicKey setting when it is set, else
// the built-in one. Empty when that is no valid key: no build could pass the check, so no update
// is offered.
QString ChooseUpdatePublicKey(const QString& setting, const QString& builtIn);

}  // namespace tarvelo
