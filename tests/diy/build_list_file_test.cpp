/*
 * Saves build lists to a temporary folder and reads the bytes back. A save answers nullopt on
 * success, or a message that names the path and the cause. The failing cases provoke real system
 * errors, then check both the message and that the previous file still holds its old bytes, so a
 * save must not touch the old list before the new one is completely written.
 */
#include "diy/build_list_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "../platform/file_size_limit.h"

namespace tarvelo {
namespace {

const QByteArray kOldList = "old list";
// At 4096 bytes the new list cannot fit under the 64-byte limit of the full-disk case, so that
// save has to fail while writing.
const QByteArray kNewList(4096, 'n');

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BuildListFileTest, ANewFileAndAReplacedOneHoldTheWholeList) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("组装机配置单.txt"));
  // The first pass creates the file; the second finds it there and has to replace it.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(SaveBuildListFile(path, kNewList), std::nullopt);
    EXPECT_EQ(ReadAll(path), kNewList);
  }
}

// Each way a save can fail keeps the old list whole and names the file, whoever runs the test
// (root ignores permissions, so none of the cases relies on them).
TEST(BuildListFileTest, AFailedSaveKeepsTheOldFileAndSaysWhichAndWhy) {
  QTemporaryDir folder;
  const QString oldPath = folder.filePath(QStringLiteral("old.txt"));
  // A regular file, so a path below it cannot be opened by anyone, root included.
  const QString notAFolder = folder.filePath(QStringLiteral("file"));
  {
    QFile old(oldPath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kOldList);
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* what;
    QString path;
    std::function<std::optional<QString>(const QString&)> save;
    const char* cause;
  } cases[] = {
      {"full disk", oldPath,
       [](const QString& path) {
         // The limit object lives until the lambda returns, so it is in place for the whole save
         // and gone before the message is checked.
         const testing::FileSizeLimit full(64);
         return SaveBuildListFile(path, kNewList);
       },
       "写入失败"},
      {"folder that is a file", notAFolder + QStringLiteral("/list.txt"),
       [](const QString& path) { return SaveBuildListFile(path, kNewList); },
       "无法在这里写入文件，文件夹或文件可能是只读的"},
      {"folder nobody may write", QStringLiteral("/proc/list.txt"),
       [](const QString& path) { return SaveBuildListFile(path, kNewList); },
       "无法在这里写入文件，文件夹或文件可能是只读的"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<QString> failure = c.save(c.path);
    ASSERT_TRUE(failure.has_value());
    // Only the start is compared, so a message may carry further detail after the cause.
    EXPECT_TRUE(failure->startsWith(
        QStringLiteral("配置单没有保存到“%1”：%2").arg(c.path, QString::fromUtf8(c.cause))))
        << failure->toStdString();
  }
  EXPECT_EQ(ReadAll(oldPath), kOldList);
  // No half-written copy is left beside it either.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"file", "old.txt"}));
}

TEST(BuildListFileTest, AReadOnlyFileIsKeptAndSaidToBeReadOnly) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("old.txt"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kOldList);
  }
  // The block above has closed the file, so the old list is on disk before write permission is
  // taken away.
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
  const std::optional<QString> failure = SaveBuildListFile(path, kNewList);
  ASSERT_TRUE(failure.has_value());
  EXPECT_TRUE(failure->startsWith(
      QStringLiteral("配置单没有保存到“%1”：无法在这里写入文件，文件夹或文件可能是只读的")
          .arg(path)))
      << failure->toStdString();
  EXPECT_EQ(ReadAll(path), kOldList);
}

}  // namespace
}  // namespace tarvelo
