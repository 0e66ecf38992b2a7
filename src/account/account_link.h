#pragma once

#include <QStringList>

namespace tarvelo {

// The login and registration windows' way to the server: ServerLink, which the main window owns.
class AccountLink {
 public:
  virtual ~AccountLink() = default;
  // Connects ServerLink afresh and, when that succeeded, sends the message made of `fields`.
  // False when the connection or the send failed.
  virtual bool connectAndSend(const QStringList& fields) = 0;
};

}  // namespace tarvelo
