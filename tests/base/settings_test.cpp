/*
 * Checks how Settings finds a value: the ini file wins where it holds a usable entry, and the
 * built-in default of the key fills in otherwise. Tests that touch the disk work in a
 * QTemporaryDir, which deletes its files when the test ends. The probe for whether a file was read
 * is mostly the server host, whose default differs from the hosts written here. Later tests cover
 * how the path is chosen and which files are refused, both for reading and for saving.
 */
#include "base/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "pipe_watch.h"

namespace tarvelo {
namespace {

TEST(Settings, DefaultsHoldWhenTheFileIsSilent) {
  QTemporaryDir dir;
  // Nothing creates this file, so the values below can come from nowhere but the defaults.
  Settings settings(dir.filePath("none.ini"));
  EXPECT_EQ(settings.text(setting::CipherKey), "HOLMBRIDGEX7315");
  EXPECT_EQ(settings.text(setting::PriceDbPassword), "438260195qbtwx");
  EXPECT_EQ(settings.port(setting::ServerLinkPort), 19750);
  EXPECT_EQ(settings.port(setting::ChatLinkPort), 19730);
  // Covers the keys not named above as well; a key added to kAll is tested without a change here.
  for (const SettingKey& key : setting::kAll) {
    EXPECT_EQ(settings.text(key), QString::fromUtf8(key.defaultValue)) << key.name;
  }
}

TEST(Settings, ReadsAndWritesTheIniFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvelo.ini");
  {
    // The inner scope ends this object before the second one is built, so the values must have
    // travelled through the file.
    Settings settings(path);
    settings.setText(setting::ServerLinkPort, "40001");
    // Text outside ASCII shows that saving and reading agree on the encoding.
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
  // Two ways to be invalid: 70000 is a number above 65535, the highest port, and abc is no number.
  file.write("[server]\nServerLinkPort=70000\nChatLinkPort=abc\n");
  // Closing flushes QFile's buffer; without it Settings could find an empty file.
  file.close();
  Settings settings(path);
  EXPECT_EQ(settings.port(setting::ServerLinkPort), 19750);
  EXPECT_EQ(settings.port(setting::ChatLinkPort), 19730);
}

// A run without --config, as the desktop entry starts it: the user's file under the XDG config
// folder is read, and what it leaves out keeps the built-in default.
TEST(Settings, WithoutAPathTheUsersFileIsReadOverTheDefaults) {
  QTemporaryDir dir;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
  // QFile does not create missing parent folders, so the subfolder has to exist before the open
  // below.
  ASSERT_TRUE(QDir(dir.path()).mkpath("tarvelo"));
  QFile file(dir.filePath("tarvelo/tarvelo.ini"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[server]\nHost=shop.example.com\n");
  file.close();

  Settings settings;
  EXPECT_EQ(settings.path(), dir.filePath("tarvelo/tarvelo.ini"));
  EXPECT_EQ(settings.text(setting::ServerHost), "shop.example.com");
  EXPECT_EQ(settings.port(setting::ServerLinkPort), 19750);
  // A null array means the variable was unset before, which differs from set but empty, so it is
  // removed again.
  if (before.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", before);
  }
}

TEST(Settings, ConfigPathComesFromTheCommandLine) {
  // An empty result stands both for no option and for an option with no value after it.
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo", "--config", "/x/a.ini"}), "/x/a.ini");
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo", "--config=/x/b.ini"}), "/x/b.ini");
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo", "--config"}), QString());
  EXPECT_EQ(Settings::pathFromArguments({"tarvelo"}), QString());
}

// A file that could block or freeze the start is not read: the run keeps to the defaults, says
// why, and leaves the file as it is.
TEST(Settings, APipeAFolderOrAHugeFileIsRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tarvelo.ini");
  const QByteArray elsewhere = "[server]\nHost=elsewhere.example.com\n";
  const struct {
    const char* what;
    // Puts the obstacle at path. The lambdas return void because ASSERT macros leave the function
    // with a plain return.
    std::function<void()> make;
  } cases[] = {
      {"folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }},
      {"over the limit",
       [&] {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(elsewhere);
         // One byte past the limit. The start of the file is still valid ini text, so reading it
         // would show the elsewhere host in place of localhost.
         ASSERT_TRUE(file.resize(Settings::kMaxSettingsBytes + 1));
       }},
  };
  const auto expectRefused = [&](const Settings& settings) {
    EXPECT_EQ(settings.text(setting::ServerHost), "localhost");
    EXPECT_TRUE(settings.refusalText().contains(path)) << settings.refusalText().toStdString();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    Settings settings(path);
    expectRefused(settings);
    settings.setText(setting::ServerHost, "written.example.com");
    // Saving has to fail even with a changed value pending, or it would overwrite the refused
    // file.
    EXPECT_FALSE(settings.save());
    // One of these two calls clears the path for the next case: remove for the file, rmdir for the
    // folder.
    QFile::remove(path);
    QDir().rmdir(path);
  }
  {
    SCOPED_TRACE("pipe");
    testing::PipeWatch pipe(path);
    ASSERT_TRUE(pipe.made());
    Settings settings(path);
    EXPECT_FALSE(pipe.freedAReader()) << "the start waited on the pipe";
    expectRefused(settings);
    EXPECT_FALSE(settings.save());
    // A regular file here would mean that save had replaced the pipe.
    EXPECT_FALSE(QFileInfo(path).isFile());
  }
  // Up to the limit the file is read.
  QFile::remove(path);
  // The same text as in the oversized case without the padding, so size alone makes the
  // difference.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(elsewhere);
  file.close();
  EXPECT_EQ(Settings(path).text(setting::ServerHost), "elsewhere.example.com");
  EXPECT_EQ(Settings(path).refusalText(), QString());
}

}  // namespace
}  // namespace tarvelo
