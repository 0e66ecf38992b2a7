/*
 * Checks the two steps from an announcement's file name to its picture bytes.
 * `AnnouncementPictureAddress` percent-encodes the name into one path segment under a fixed
 * folder, or gives an empty address. `FetchAnnouncementPicture` then loads that address and hands
 * the bytes to a callback through the event loop, for as long as its owner object lives. The fetch
 * tests use a loopback HTTP server, whose routes are set before it starts.
 */
#include "pages/announcement_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <optional>

#include "../platform/loopback_http_server.h"
#include "../platform/pump_events.h"
#include "platform/bounded_picture.h"

namespace tarvelo {
namespace {

TEST(AnnouncementPictureAddress, TheNameStaysOneFileInTheFolder) {
  // Slash, question mark and hash are encoded so that they cannot end the segment or climb out of
  // the folder. A percent sign is encoded too, so `%2e%2e` becomes `%252e%252e` and decodes back
  // to the literal name, not to two dots. Plain `.` and `..` have no characters that encoding
  // would change, so they get no address at all.
  struct Case {
    const char* fileName;
    const char* address;  // "" : no address
  };
  // clang-format off
  const Case cases[] = {
      {"welcome.png",     "http://10.0.0.7:80/testpic/welcome.png"},
      {"新品 到货.jpg",   "http://10.0.0.7:80/testpic/%E6%96%B0%E5%93%81%20%E5%88%B0%E8%B4%A7.jpg"},
      {"../x",            "http://10.0.0.7:80/testpic/..%2Fx"},
      {"a/b",             "http://10.0.0.7:80/testpic/a%2Fb"},
      {"?x#y",            "http://10.0.0.7:80/testpic/%3Fx%23y"},
      {"%2e%2e",          "http://10.0.0.7:80/testpic/%252e%252e"},
      {"..",              ""},
      {".",               ""},
      {"",                ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(
        AnnouncementPictureAddress(QStringLiteral("10.0.0.7"), 80, QString::fromUtf8(c.fileName)),
        QString::fromUtf8(c.address));
  }
}

TEST(AnnouncementPictureAddress, UsesTheGivenPort) {
  EXPECT_EQ(AnnouncementPictureAddress(QStringLiteral("127.0.0.1"), 8081, QStringLiteral("a.png")),
            QStringLiteral("http://127.0.0.1:8081/testpic/a.png"));
}

// The bytes `FetchAnnouncementPicture` hands over for `address`; "unanswered" when it never did.
QByteArray FetchAndWait(const QString& address) {
  QObject owner;
  std::optional<QByteArray> shown;
  FetchAnnouncementPicture(address, &owner, [&](const QByteArray& bytes) { shown = bytes; });
  PumpEventsUntil([&] { return shown.has_value(); });
  // The fallback text keeps a fetch that timed out apart from one that answered with no bytes.
  return shown.value_or("unanswered");
}

// The fetch against a loopback host: the bytes of the file, nothing for a missing one or a
// picture too large to read.
TEST(FetchAnnouncementPicture, BytesOrNothing) {
  LoopbackHttpServer http;
  http.get("/testpic/a b.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("PNG bytes", "image/png");
  });
  QByteArray huge;
  {
    QBuffer buffer(&huge);
    buffer.open(QIODevice::WriteOnly);
    // One pixel wide and one bit deep, the picture breaks the side limit by a single row while its
    // file stays small, so its dimensions are what is tested.
    QImage(1, kMaxPictureSide + 1, QImage::Format_Mono).save(&buffer, "PNG");
  }
  http.get("/testpic/huge.png", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(huge.toStdString(), "image/png");
  });
  http.start();
  const auto address = [&](const char* name) {
    return AnnouncementPictureAddress(QStringLiteral("127.0.0.1"), http.port(),
                                      QString::fromUtf8(name));
  };
  EXPECT_EQ(FetchAndWait(address("a b.png")), QByteArray("PNG bytes"));
  EXPECT_EQ(FetchAndWait(address("missing.png")), QByteArray());
  EXPECT_EQ(FetchAndWait(address("huge.png")), QByteArray());
  // An empty name gives an empty address, and the callback must still be called, with empty bytes.
  EXPECT_EQ(FetchAndWait(address("")), QByteArray());
}

TEST(FetchAnnouncementPicture, EndsWithItsOwnerWithoutAnAnswer) {
  LoopbackHttpServer http;
  http.get("/testpic/a.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("PNG bytes", "image/png");
  });
  http.start();
  bool shown = false;
  {
    // The inner scope destroys the owner before any event is processed, so an answer can no longer
    // be delivered. `shown` lives outside that scope because the callback refers to it.
    QObject owner;
    FetchAnnouncementPicture(AnnouncementPictureAddress(QStringLiteral("127.0.0.1"), http.port(),
                                                        QStringLiteral("a.png")),
                             &owner, [&](const QByteArray&) { shown = true; });
  }
  // Whatever the worker had done, nothing is left to hand over.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace tarvelo
