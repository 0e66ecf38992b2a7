#pragma once

#include "admin/server/account_store.h"
#include "admin/server/server_config.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo::admin::server {

// A request of the server link. Fields the client left empty at the end of a message do not
// travel (a trailing empty piece is dropped), so missing fields read as empty texts.
struct ServerLinkRequest {
  enum class Kind { Verify, Markups, Register };
  Kind kind;
  QString name;      // Verify: the account; Markups: the member level
  QString password;  // Verify
  Registration registration;
};

std::optional<ServerLinkRequest> ParseServerLinkRequest(const QStringList& fields);

// The yanzheng reply, and the level of an accepted login. Slow: it checks the password hash.
struct VerifyAnswer {
  QStringList reply;
  std::optional<QString> level;
};
VerifyAnswer AnswerVerify(AccountStore& accounts, const ServerLinkRequest& request);

// The zhuce reply. Slow: it hashes the new password.
QStringList AnswerRegister(AccountStore& accounts, const ServerConfig& config,
                           const ServerLinkRequest& request);

// The huoqu reply with the twelve markups of the level; twelve zeros for a level not configured.
QStringList AnswerMarkups(const ServerConfig& config, const QString& level);

}  // namespace tarvelo::admin::server
