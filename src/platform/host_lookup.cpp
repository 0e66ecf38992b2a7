#include "platform/host_lookup.h"

#include <QHostInfo>

namespace tarvelo {

QString ResolveIPv4(const QString& hostName) {
  if (hostName.isEmpty()) return {};
  for (const QHostAddress& address : QHostInfo::fromName(hostName).addresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) return address.toString();
  }
  return {};
}

}  // namespace tarvelo
