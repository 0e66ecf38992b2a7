#include "pages/announcement_picture.h"

#include <gtest/gtest.h>

#include "../platform/loopback_http_server.h"

namespace tarvelo {
namespace {

TEST(AnnouncementPictureAddress, TheNameStaysOneFileInTheFolder) {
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

// The fetch against a loopback host: the bytes of the file, nothing for a missing one.
TEST(FetchAnnouncementPicture, BytesOrNothing) {
  LoopbackHttpServer http;
  http.get("/testpic/a b.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("PNG bytes", "image/png");
  });
  http.start();
  const auto address = [&](const char* name) {
    return AnnouncementPictureAddress(QStringLiteral("127.0.0.1"), http.port(),
                                      QString::fromUtf8(name));
  };
  EXPECT_EQ(FetchAnnouncementPicture(address("a b.png")), QByteArray("PNG bytes"));
  EXPECT_EQ(FetchAnnouncementPicture(address("missing.png")), QByteArray());
  EXPECT_EQ(FetchAnnouncementPicture(address("")), QByteArray());
}

}  // namespace
}  // namespace tarvelo
