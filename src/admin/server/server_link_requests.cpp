/*
 * Turns the fields of a link message into a typed request and builds the reply to it as a list of
 * fields. ParseServerLinkRequest chooses the kind by keyword; AnswerVerify and AnswerRegister take
 * the request to the account store, while AnswerMarkups needs only the configuration. Each reply
 * begins with the keyword of its request, and sending it is left to the caller.
 */
#include "admin/server/server_link_requests.h"

#include "net/message.h"
#include "net/message_dispatcher.h"

namespace tarvelo::admin::server {
namespace {

QString FieldOrEmpty(const QStringList& fields, qsizetype index) {
  return index < fields.size() ? fields[index] : QString();
}

}  // namespace

// The handlers fill a local captured by reference, so they have to run before dispatch() returns.
// When none runs, the result stays nullopt.
std::optional<ServerLinkRequest> ParseServerLinkRequest(const QStringList& fields) {
  std::optional<ServerLinkRequest> request;
  using Kind = ServerLinkRequest::Kind;
  const MessageDispatcher dispatcher({
      {"yanzheng",
       {},
       2,
       [&](const QStringList& m) {
         request = ServerLinkRequest{Kind::Verify, m[1], FieldOrEmpty(m, 2), {}};
       }},
      {"huoqu",
       {},
       2,
       [&](const QStringList& m) {
         request = ServerLinkRequest{Kind::Markups, m[1], {}, {}};
       }},
      {"zhuce",
       {},
       2,
       [&](const QStringList& m) {
         request = ServerLinkRequest{Kind::Register,
                                     {},
                                     {},
                                     Registration{m[1], FieldOrEmpty(m, 2), FieldOrEmpty(m, 3),
                                                  FieldOrEmpty(m, 4), FieldOrEmpty(m, 5)}};
       }},
  });
  dispatcher.dispatch(fields);
  return request;
}

VerifyAnswer AnswerVerify(AccountStore& accounts, const ServerLinkRequest& request) {
  const std::optional<QString> level = accounts.verify(request.name, request.password);
  if (!level) return {{QStringLiteral("yanzheng"), QStringLiteral("no")}, std::nullopt};
  // The level is given twice: as the third field for the client, and on its own so that the caller
  // need not pick it out of the reply.
  return {{QStringLiteral("yanzheng"), QStringLiteral("ok"), *level}, level};
}

QStringList AnswerRegister(AccountStore& accounts, const ServerConfig& config,
                           const ServerLinkRequest& request) {
  const auto outcome = accounts.registerAccount(request.registration, config.registrationLevel);
  // Every outcome other than Created gets the same "no"; the reason does not reach the client.
  const bool created = outcome == AccountStore::RegisterOutcome::Created;
  return {QStringLiteral("zhuce"), created ? QStringLiteral("yes") : QStringLiteral("no")};
}

QStringList AnswerMarkups(const ServerConfig& config, const QString& level) {
  const MemberLevel* found = config.level(level);
  QStringList reply{QStringLiteral("huoqu")};
  if (found) {
    reply += found->markups;
  } else {
    for (int i = 0; i < ServerConfig::kMarkupCount; ++i) reply.append(QStringLiteral("0"));
  }
  return reply;
}

}  // namespace tarvelo::admin::server
