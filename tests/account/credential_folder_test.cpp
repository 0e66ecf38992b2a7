/*
 * Checks which folder holds the login. A program folder that can be written is returned as it is,
 * otherwise the answer is a tarvelo folder under XDG_DATA_HOME. The second test changes folder
 * permissions and the environment, so it puts both back at its end.
 */
#include "account/credential_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "account/credential_file.h"
#include "base/settings.h"

namespace tarvelo {
namespace {

TEST(CredentialFolderTest, AProgramFolderTheUserCanWriteKeepsTheLogin) {
  QTemporaryDir programFolder;
  EXPECT_EQ(CredentialFolder(programFolder.path()), programFolder.path());
}

// A system install: the login is remembered in the user's data folder, made when missing.
TEST(CredentialFolderTest, ASystemInstallKeepsTheLoginInTheUsersDataFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any folder";
  QTemporaryDir programFolder;
  QTemporaryDir data;
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  // Without the owner's write bit the folder can be read and entered, but takes no new file.
  ASSERT_TRUE(
      QFile::setPermissions(programFolder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

  const QString folder = CredentialFolder(programFolder.path());
  EXPECT_EQ(folder, data.filePath(QStringLiteral("tarvelo")));
  Settings settings(data.filePath(QStringLiteral("none.ini")));
  EXPECT_TRUE(
      CredentialFile(folder, settings).write({QStringLiteral("demo"), QStringLiteral("pw")}));
  EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("tarvelo/vemtudat.dat"))));

  QFile::setPermissions(programFolder.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // A null array means the variable was not set at all; putting it back with qputenv would leave
  // it set but empty.
  if (before.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", before);
  }
}

}  // namespace
}  // namespace tarvelo
