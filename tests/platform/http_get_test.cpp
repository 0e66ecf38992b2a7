/*
 * Runs HttpGet against a loopback server and checks that a success returns the exact bytes, that
 * redirects are followed and that a failure leaves the body empty.
 */
#include "platform/http_get.h"

#include <gtest/gtest.h>

#include "loopback_http_server.h"

namespace tarvelo {
namespace {

TEST(HttpGet, ReturnsTheWholeBodyOrTheReason) {
  LoopbackHttpServer server;
  server.get("/text", [](const httplib::Request&, httplib::Response& response) {
    // The length is given because the text holds a zero byte, where a plain C string would end: 4
    // bytes, the zero and "tail" make 9.
    response.set_content(std::string("\xC4\xE3\xBA\xC3\0tail", 9), "text/plain");
  });
  server.get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(5000, 'b'), "application/octet-stream");
  });
  server.get("/moved", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/text");
  });
  server.start();

  const HttpGetResult text = HttpGet(server.url("/text"));
  ASSERT_TRUE(text.ok()) << text.error.toStdString();
  EXPECT_EQ(text.body, QByteArray("\xC4\xE3\xBA\xC3\0tail", 9));
  const httplib::Headers headers = server.lastHeaders();
  ASSERT_EQ(headers.count("Cache-Control"), 1u);
  EXPECT_EQ(headers.find("Cache-Control")->second, "no-cache");
  ASSERT_EQ(headers.count("Pragma"), 1u);

  EXPECT_EQ(HttpGet(server.url("/moved")).body, text.body);

  struct Failure {
    QString url;
    HttpGetOptions options;
  };
  // In turn: a route that does not exist, a body of 5000 bytes against a limit of 4999, a scheme
  // other than HTTP, and a port where no server is expected.
  const Failure failures[] = {
      {server.url("/absent"), {}},
      {server.url("/big"), {15000, 4999}},
      {QStringLiteral("file:///etc/hostname"), {}},
      {QStringLiteral("http://127.0.0.1:1/"), {}},
  };
  for (const Failure& f : failures) {
    const HttpGetResult result = HttpGet(f.url, f.options);
    EXPECT_FALSE(result.ok()) << f.url.toStdString();
    EXPECT_TRUE(result.body.isEmpty()) << f.url.toStdString();
  }
  // The byte limit is inclusive: the same body passes at exactly 5000.
  EXPECT_EQ(HttpGet(server.url("/big"), {15000, 5000}).body.size(), 5000);
}

}  // namespace
}  // namespace tarvelo
