/*
 * Drops every slash that ends the host, so "h//" with "/p" gives "h/p".
 */
#include "base/web_host_address.h"

namespace tarvelo {

QString WebHostAddress(const QString& webHost, const char* path) {
  QString host = webHost;
  while (host.endsWith(QLatin1Char('/'))) host.chop(1);
  return host + QLatin1String(path);
}

}  // namespace tarvelo
