#pragma once

#include <QString>

#include <functional>

class QObject;

namespace tarvelo {

// Name look-up off the UI thread: `answer` runs later on `context`'s thread with the first IPv4
// address of `hostName` as dotted text (a dotted text gives itself), or empty when the name does
// not resolve to one. Nothing runs once `context` is gone. A slow name server holds up nothing.
void LookUpIPv4(const QString& hostName, QObject* context,
                std::function<void(const QString& address)> answer);

}  // namespace tarvelo
