/*
 * Checks that WebHostAddress puts exactly one slash between the host and a path that brings its
 * own, whether the host ends in no slash, one or two.
 */
#include "base/web_host_address.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(WebHostAddress, JoinsTheHostAndThePathWithOneSlash) {
  const struct {
    const char* host;
    const char* expected;
  } cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/pcdiy/index/index.php"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/pcdiy/index/index.php"},
      {"http://127.0.0.1:8080//", "http://127.0.0.1:8080/pcdiy/index/index.php"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebHostAddress(QString::fromLatin1(c.host), "/pcdiy/index/index.php"),
              QString::fromLatin1(c.expected))
        << c.host;
  }
}

}  // namespace
}  // namespace tarvelo
