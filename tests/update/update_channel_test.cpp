/*
 * Checks that the user's write access to a folder decides its update channel and the label shown
 * for it, using a fresh temporary folder and a read-only one.
 */
#include "update/update_channel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace tarvelo {
namespace {

TEST(UpdateChannelTest, AFolderTheUserCanWriteUpdatesItself) {
  QTemporaryDir folder;
  EXPECT_EQ(UpdateChannelOf(folder.path()), UpdateChannel::kSelfUpdate);
  EXPECT_EQ(UpdateChannelText(folder.path()), QStringLiteral("自动更新"));
}

TEST(UpdateChannelTest, AFolderTheUserCannotWriteIsThePackageManagers) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any folder";
  QTemporaryDir folder;
  // Read and execute stay set, so the folder can still be listed and entered and only the missing
  // write permission sets it apart.
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_EQ(UpdateChannelOf(folder.path()), UpdateChannel::kPackageManager);
  EXPECT_EQ(UpdateChannelText(folder.path()), QStringLiteral("由软件包管理器更新"));
  // Given back, so that the folder can be removed.
  QFile::setPermissions(folder.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace tarvelo
