/*
 * Remembers pairs of client address and user name as single text keys in a set.
 */
#include "admin/server/verified_logins.h"

namespace tarvelo::admin::server {

QString VerifiedLogins::key(const QHostAddress& address, const QString& user) {
  bool isIpv4 = false;
  const quint32 ipv4 = address.toIPv4Address(&isIpv4);  // also unmaps ::ffff:a.b.c.d
  const QString host = isIpv4 ? QHostAddress(ipv4).toString() : address.toString();
  // The separator keeps pairs distinct: without it, "ab" with "c" and "a" with "bc" would share a
  // key.
  return host + QLatin1Char('\n') + user;
}

void VerifiedLogins::add(const QHostAddress& address, const QString& user) {
  logins_.insert(key(address, user));
}

bool VerifiedLogins::contains(const QHostAddress& address, const QString& user) const {
  return logins_.contains(key(address, user));
}

}  // namespace tarvelo::admin::server
