#include "base/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tarvelo {
namespace {

TEST(Settings, DefaultsHoldWhenTheFileIsSilent) {
  QTemporaryDir dir;
  Settings settings(dir.filePath("none.ini"));
  EXPECT_EQ(settings.text(setting::CipherKey), "HOLMBRIDGEX7315");
  EXPECT_EQ(settings.text(setting::PriceDbPassword), "438260195qbtwx");
  EXPECT_EQ(settings.port(setting::ServerLinkPort), 19750);
  EXPECT_EQ(settings.port(setting::ChatLinkPort), 19730);
  for (const SettingKey& key : setting::kAll) {
    EXPECT_EQ(settings.text(key), QString::fromUtf8(key.defaultValue)) << key.name;
  }
}

TEST(Settings, ReadsAndWritesTheIniFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvelo.ini");
  {
    Settings settings(path);
    settings.setText(setting::ServerLinkPort, "40001");
    settings.setText(setting::StreetAddress, QStringLiteral("深圳市福田区华强北路 1 号"));
    ASSERT_TRUE(settings.save());
  }
  Settings reread(path);
  EXPECT_EQ(reread.port(setting::ServerLinkPort), 40001);
  EXPECT_EQ(reread.text(setting::StreetAddress), QStringLiteral("深圳市福田区华强北路 1 号"));
}

TEST(Settings, InvalidPortFallsBackToTheDefault) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ports.ini");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[server]\nServerLinkPort=70000\nChatLinkPort=abc\n");
  file.close();
  Settings settings(path);
  EXPECT_EQ(settings.port(setting::ServerLinkPort), 19750);
  EXPECT_EQ(settings.port(setting::ChatLinkPort), 19730);
}

TEST(Settings, ConfigPathComesFromTheCommandLine) {
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo", "--config", "/x/a.ini"}), "/x/a.ini");
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo", "--config=/x/b.ini"}), "/x/b.ini");
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo", "--config"}), QString());
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo"}), QString());
}

}  // namespace
}  // namespace tarvelo
