#include "platform/host_lookup.h"

#include <QHostInfo>
#include <QMetaObject>

namespace tarvelo {

namespace {
QString FirstIPv4(const QHostInfo& info) {
  for (const QHostAddress& address : info.addresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) return address.toString();
  }
  return {};
}
}  // namespace

void LookUpIPv4(const QString& hostName, QObject* context,
                std::function<void(const QString& address)> answer) {
  if (hostName.isEmpty()) {
    // Later, like every other answer, so that callers see one order of events.
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer)] { answer({}); }, Qt::QueuedConnection);
    return;
  }
  QHostInfo::lookupHost(hostName, context, [answer = std::move(answer)](const QHostInfo& info) {
    answer(FirstIPv4(info));
  });
}

}  // namespace tarvelo
