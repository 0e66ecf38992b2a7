// The server's receive path on both links: reads of fuzzer-chosen bytes from three sessions, cut
// into units, decoded and handled by the chat rooms and the server-link request parser. Each
// read is either raw bytes or a unit enciphered from them, so that message texts get explored.
// Every message the rooms answer must go to connected sessions and survive the wire round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QSet>

#include "admin/server/chat_rooms.h"
#include "admin/server/server_link_requests.h"
#include "net/compressed_frame.h"
#include "net/message.h"
#include "net/wire_receiver.h"

namespace {

using tarvelo::admin::server::ChatRooms;
using tarvelo::admin::server::Outgoing;
using tarvelo::admin::server::SessionId;

constexpr SessionId kSessions = 3;

void Check(const QList<Outgoing>& messages, const QSet<SessionId>& connected,
           const tarvelo::DataCipher& cipher) {
  for (const Outgoing& message : messages) {
    for (SessionId recipient : message.recipients) {
      if (!connected.contains(recipient)) std::abort();
    }
    const QByteArray frame =
        tarvelo::WrapCompressedFrame(tarvelo::EncodeMessage(message.fields, cipher));
    if (tarvelo::DecodeMessage(tarvelo::UnwrapCompressedFrame(frame), cipher).isEmpty()) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tarvelo::DataCipher cipher("HOLMBRIDGEX7315");
  ChatRooms rooms(
      {{QStringLiteral("广场"), QStringLiteral("公告")}, {QStringLiteral("装机"), {}}},
      [](SessionId session, const QString& user) { return session != 3 || user == "x"; });
  QSet<SessionId> connected;
  std::vector<std::unique_ptr<tarvelo::WireReceiver>> receivers;
  for (SessionId id = 1; id <= kSessions; ++id) {
    rooms.connect(id);
    connected.insert(id);
    receivers.push_back(
        std::make_unique<tarvelo::WireReceiver>(tarvelo::WireReceiver::Framing::Enciphered, cipher,
                                                tarvelo::WireReceiver::KeepAlive::Skip, 4096));
  }
  size_t at = 0;
  while (at + 2 <= size) {
    const uint8_t control = data[at];
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + at + 2),
                               static_cast<qsizetype>(length));
    at += 2 + length;
    const SessionId session = 1 + control % kSessions;
    if (control & 0x80) {  // the session hangs up and a new connection takes its number
      Check(rooms.disconnect(session), connected - QSet<SessionId>{session}, cipher);
      rooms.connect(session);
      continue;
    }
    const QByteArray read = control & 0x40 ? cipher.encipher(bytes) : bytes.toByteArray();
    for (const QByteArray& unit : receivers[session - 1]->receive(read)) {
      const QStringList fields = tarvelo::DecodeMessage(unit, cipher);
      Check(rooms.handle(session, fields), connected, cipher);
      tarvelo::admin::server::ParseServerLinkRequest(fields);
    }
  }
  return 0;
}
