#pragma once

#include <QHostAddress>
#include <QSet>
#include <QString>

namespace tarvelo::admin::server {

// The user names each client address has logged in with on the server link during this run. The
// chat link carries no password, so a chat name is trusted only from an address that proved it.
class VerifiedLogins {
 public:
  void add(const QHostAddress& address, const QString& user);
  bool contains(const QHostAddress& address, const QString& user) const;

 private:
  static QString key(const QHostAddress& address, const QString& user);
  QSet<QString> logins_;
};

}  // namespace tarvelo::admin::server
