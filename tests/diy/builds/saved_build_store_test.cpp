/*
 * Exercises the SQLite store that keeps saved builds by name. Builds are written through one store
 * and read back through it or a second one on the same path, which shows that they reached the
 * disk. A file that is no usable database must be reported, refused for saving and left byte for
 * byte as it was.
 */
#include "diy/builds/saved_build_store.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvelo {
namespace {

// Only the mainboard and the CPU get a model; the other rows hold just the quantity 1. The time is
// ISO text ending in Z, so it is read as UTC.
SavedBuild Build(const char* name, const char* savedAt, const char* total, const char* cpu) {
  SavedBuild saved{
      QString::fromUtf8(name), QDateTime::fromString(QString::fromUtf8(savedAt), Qt::ISODate), {}};
  saved.build.platform = QStringLiteral("Intel 平台");
  saved.build.total = QString::fromUtf8(total);
  for (DiyBuildRow& row : saved.build.rows) row.quantity = QStringLiteral("1");
  saved.build.rows[static_cast<std::size_t>(DiyRowId::kMainboard)] = {
      QStringLiteral("华硕"), QStringLiteral("B75M"), QStringLiteral("1")};
  saved.build.rows[static_cast<std::size_t>(DiyRowId::kCpu)] = {
      {}, QString::fromUtf8(cpu), QStringLiteral("2")};
  return saved;
}

class SavedBuildStoreTest : public ::testing::Test {
 protected:
  // The data folder does not exist yet, so a store has to create it along with its file.
  QString path() const { return folder_.filePath(QStringLiteral("data/saved_builds.sqlite")); }

  QTemporaryDir folder_;
  const SavedBuild office_ = Build("办公机", "2026-12-01T08:00:00Z", "3200", "i3 2120");
  const SavedBuild games_ = Build("游戏机", "2026-12-02T09:30:00Z", "6400", "i5 3470");
};

TEST_F(SavedBuildStoreTest, KeepsBuildsNewestFirstAcrossAReopen) {
  {
    // The block destroys this store before the file is opened again, so the second one reads from
    // disk.
    SavedBuildStore store(path());
    ASSERT_TRUE(store.isOpen()) << store.error().toStdString();
    EXPECT_TRUE(store.list().empty());
    ASSERT_TRUE(store.save(office_));
    ASSERT_TRUE(store.save(games_));
    EXPECT_TRUE(store.contains(QStringLiteral("办公机")));
    EXPECT_FALSE(store.contains(QStringLiteral("家用机")));
  }
  SavedBuildStore reopened(path());
  EXPECT_EQ(reopened.list(), (std::vector<SavedBuild>{games_, office_}));
}

TEST_F(SavedBuildStoreTest, ReplacesABuildOfTheSameNameAndDeletesByName) {
  SavedBuildStore store(path());
  ASSERT_TRUE(store.save(office_));
  ASSERT_TRUE(store.save(games_));
  // Its date is later than that of games_, so replacing the oldest build also moves it to the
  // front of the list.
  SavedBuild cheaper = Build("办公机", "2026-12-03T10:00:00Z", "2900", "G2020");
  // A wholly blank row, without even a quantity, has to survive saving and loading too.
  cheaper.build.rows[static_cast<std::size_t>(DiyRowId::kMainboard)] = {};
  ASSERT_TRUE(store.save(cheaper));
  EXPECT_EQ(store.list(), (std::vector<SavedBuild>{cheaper, games_}));

  ASSERT_TRUE(store.remove(QStringLiteral("游戏机")));
  EXPECT_EQ(store.list(), (std::vector<SavedBuild>{cheaper}));
  // A name that is not there is no failure: the list is as the user wants it.
  EXPECT_TRUE(store.remove(QStringLiteral("游戏机")));
}

TEST_F(SavedBuildStoreTest, CreatesItsFileAndFolderForTheOwnerAlone) {
  SavedBuildStore store(path());
  ASSERT_TRUE(store.save(office_));
  const std::filesystem::path file = QFile::encodeName(path()).toStdString();
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions(),
            std::filesystem::perms::owner_all);
}

TEST_F(SavedBuildStoreTest, ReportsADamagedFileAndLeavesItAsItIs) {
  // The 15 characters and the zero byte added below make up SQLite's 16-byte signature. The second
  // file therefore looks like a database at its start, and the damage shows only in what follows.
  // The zero is appended separately because a QByteArray made from a C string stops before it.
  const QByteArray header("SQLite format 3");
  for (const QByteArray& bytes : {QByteArray("not a database, but someone's builds"),
                                  header + QByteArray(1, '\0') + QByteArray(200, 'x')}) {
    {
      QFile damaged(path());
      // No store has run in the first round, so the folder must be made here.
      ASSERT_TRUE(QFileInfo(path()).dir().mkpath(QStringLiteral(".")));
      ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
      damaged.write(bytes);
    }
    SavedBuildStore store(path());
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(store.error().startsWith(path())) << store.error().toStdString();
    EXPECT_FALSE(store.save(office_));
    // A store that failed to open can still be called: saving answers false and the list is empty.
    EXPECT_TRUE(store.list().empty());
    QFile kept(path());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), bytes);
  }
}

}  // namespace
}  // namespace tarvelo
