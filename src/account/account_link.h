#pragma once

#include <QStringList>

#include <functional>

namespace tarvelo {

// The login and registration windows' way to the server: ServerLink, which the main window owns.
class AccountLink {
 public:
  virtual ~AccountLink() = default;
  // Connects ServerLink afresh and, once connected, sends the message made of `fields`. Returns at
  // once; `failed` runs later, on the UI thread, when the connection or the send failed. A later
  // call supersedes one still connecting, whose `failed` then never runs.
  virtual void connectAndSend(const QStringList& fields, std::function<void()> failed) = 0;
};

}  // namespace tarvelo
