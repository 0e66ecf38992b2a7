/*
 * Parses server configurations, from the demo file on disk and from small JSON texts, and checks
 * that a result holds either a config or an error message.
 */
#include <gtest/gtest.h>

#include "admin/server/server_config.h"

namespace tarvelo::admin::server {
namespace {

// Builds a valid configuration around the given rooms, so that an error case differs from a
// working one in a single part. `extra` is pasted after the rooms and must bring its own leading
// comma.
QByteArray Config(const QByteArray& rooms, const QByteArray& extra = {}) {
  return R"({"levels": [{"name": "普通会员", "markups": [0,0,0,0,0,0,0,0,0,0,0,1.5]}],
             "registrationLevel": "普通会员", "rooms": )" +
         rooms + extra + "}";
}

TEST(ServerConfigTest, TheDemoConfigurationLoads) {
  const ConfigResult result =
      LoadServerConfig(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-server/server.json"));
  ASSERT_TRUE(result.config) << result.error.toStdString();
  EXPECT_EQ(result.config->rooms.first().name, QStringLiteral("广场"));
  ASSERT_TRUE(result.config->level(QStringLiteral("金牌会员")));
  // Markups are texts by now, so this compares with "0", not with a number.
  EXPECT_NE(result.config->level(QStringLiteral("金牌会员"))->markups.first(), "0");
  ASSERT_TRUE(result.config->loginAnnouncement);
  EXPECT_TRUE(result.config->chatRequiresVerifiedLogin);
}

TEST(ServerConfigTest, MarkupNumbersBecomeTexts) {
  const ConfigResult result = ParseServerConfig(Config(R"([{"name": "广场"}])"));
  ASSERT_TRUE(result.config) << result.error.toStdString();
  // The twelfth and last markup, 1.5 in the JSON, keeps its fraction.
  EXPECT_EQ(result.config->levels[0].markups[11], "1.5");
  EXPECT_EQ(result.config->levels[0].markups[0], "0");
}

TEST(ServerConfigTest, Errors) {
  // A wrong top-level type, too few markups, a registration level that is not defined, an empty
  // room name, two names holding chat separators, an unknown kind of announcement, and a banner
  // outside the expected path.
  const QByteArray cases[] = {
      "[]",
      R"({"levels": [{"name": "a", "markups": [1,2]}], "registrationLevel": "a"})",
      R"({"levels": [], "registrationLevel": "none"})",
      Config(R"([{"name": ""}])"),
      Config(R"([{"name": "a%%%%b"}])"),
      Config(R"([{"name": "a$$$###@@@b"}])"),
      Config("[]", R"(, "loginAnnouncement": {"kind": "video"})"),
      Config("[]", R"(, "banners": [{"path": "/elsewhere/x.png"}])"),
  };
  for (const QByteArray& json : cases) {
    const ConfigResult result = ParseServerConfig(json);
    EXPECT_FALSE(result.config) << json.toStdString();
    EXPECT_FALSE(result.error.isEmpty());
  }
}

}  // namespace
}  // namespace tarvelo::admin::server
