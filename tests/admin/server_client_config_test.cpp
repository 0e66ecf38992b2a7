/*
 * Writes the client's settings file and checks what it holds and who may read it. The fixture
 * fixes the umask so that permissions must come from the writer, not from the environment. One
 * test writes to a new folder and over an older readable file, keeping unrelated settings; the
 * other makes the replacement fail and looks for leftovers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "admin/server/client_config.h"

namespace tarvelo::admin::server {
namespace {

const ClientConnection kConnection{.serverHost = "127.0.0.1",
                                   .serverLinkPort = 19751,
                                   .chatLinkPort = 19731,
                                   .webHost = "http://127.0.0.1:8081",
                                   .picturePort = 8081,
                                   .cipherKey = "SECRET-CIPHER",
                                   .priceDbPassword = "secret password",
                                   .updatePublicKey = QString(64, 'a')};

// Gives 0 when the file cannot be examined, which matches none of the expected modes. The mask
// keeps the permission bits and drops the file type.
mode_t ModeOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// What an ordinary umask lets through: a file written the usual way would be readable by all.
class ClientConfigTest : public ::testing::Test {
 protected:
  // The umask belongs to the whole process, so the old one is put back after each test.
  void SetUp() override { saved_ = ::umask(022); }
  void TearDown() override { ::umask(saved_); }

  // The files in the folder: nothing that held the secrets may stay beside the settings file.
  QStringList filesIn(const QString& folder) const {
    // Hidden files are listed too, because a temporary copy may have a name that starts with a
    // dot.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  QTemporaryDir dir_;

 private:
  mode_t saved_ = 0;
};

TEST_F(ClientConfigTest, TheSecretsGoToAFileOfTheOwnersOnly) {
  struct Case {
    const char* name;
    const char* existing;  // nullptr: no file yet
  };
  const Case cases[] = {
      {"a new file in a new folder", nullptr},
      {"a readable file that it replaces", "[contact]\nTelephone=123\n[security]\nCipherKey=old\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own folder. The first does not create it, so the writer has to.
    const QString folder = dir_.filePath(QString::fromUtf8(c.name));
    const QString path = folder + "/client.ini";
    if (c.existing) {
      ASSERT_TRUE(QDir().mkpath(folder));
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.existing);
      file.close();
      // Makes sure the old file really was readable by all: 0666 less the umask 022 gives 0644.
      // Otherwise the 0600 below could simply have been inherited.
      ASSERT_EQ(ModeOf(path), 0644u);
    }

    QString error;
    ASSERT_TRUE(WriteClientConfig(path, kConnection, error)) << error.toStdString();
    EXPECT_EQ(ModeOf(path), 0600u);
    // Neither a temporary file nor a lock file may remain.
    EXPECT_EQ(filesIn(folder), QStringList{"client.ini"});
    const QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value("server/Host").toString(), "127.0.0.1");
    EXPECT_EQ(settings.value("server/ServerLinkPort").toUInt(), 19751u);
    EXPECT_EQ(settings.value("server/ChatLinkPort").toUInt(), 19731u);
    EXPECT_EQ(settings.value("server/WebHost").toString(), "http://127.0.0.1:8081");
    EXPECT_EQ(settings.value("server/PicturePort").toUInt(), 8081u);
    EXPECT_EQ(settings.value("security/CipherKey").toString(), "SECRET-CIPHER");
    EXPECT_EQ(settings.value("security/PriceDbPassword").toString(), "secret password");
    EXPECT_EQ(settings.value("security/UpdatePublicKey").toString(), QString(64, 'a'));
    if (c.existing) {
      EXPECT_EQ(settings.value("contact/Telephone").toString(), "123") << "other settings stay";
    }
  }
}

TEST_F(ClientConfigTest, AFileThatCannotBeReplacedLeavesNoCopyOfTheSecrets) {
  const QString path = dir_.filePath("client.ini");
  // A file cannot be renamed over a folder, so the write fails at its last step, when the secrets
  // may already be in a temporary file.
  ASSERT_TRUE(QDir().mkdir(path));  // a folder in its place
  QString error;
  EXPECT_FALSE(WriteClientConfig(path, kConnection, error));
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
  // The folder named client.ini is not counted, since filesIn() lists files only.
  EXPECT_TRUE(filesIn(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace tarvelo::admin::server
