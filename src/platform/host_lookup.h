#pragma once

#include <QString>

namespace tarvelo {

// Blocking name look-up: the first IPv4 address of a host name as dotted text (a dotted text
// gives itself), empty when the name does not resolve to one.
QString ResolveIPv4(const QString& hostName);

}  // namespace tarvelo
