#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

#include "platform/tcp_client.h"
#include "pump_events.h"

// Starts a connection of `link` (a TcpClient or a MessageLink) and runs the event loop until it is
// made or has failed; false also when no answer came within `limitMs`.
template <typename Link>
bool ConnectAndWait(Link& link, const QString& address, quint16 port, int limitMs = 15000) {
  tarvelo::TcpClient* client = nullptr;
  if constexpr (std::is_same_v<Link, tarvelo::TcpClient>) {
    client = &link;
  } else {
    client = &link.client();
  }
  std::optional<bool> connected;
  const QMetaObject::Connection answer = QObject::connect(
      client, &tarvelo::TcpClient::connectFinished, [&](bool outcome) { connected = outcome; });
  link.connectTo(address, port);
  PumpEventsUntil([&] { return connected.has_value(); }, limitMs);
  QObject::disconnect(answer);
  return connected.value_or(false);
}
