/*
 * Checks that the folder for temporary files exists, is closed to other users, and holds the price
 * database path.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>

#include "catalogue/price_db_location.h"

namespace {

TEST(PriceDbLocation, APrivateFolderOfTheUser) {
  QStandardPaths::setTestModeEnabled(true);
  const QString folder = tarvelo::TemporaryFilesFolder();
  EXPECT_TRUE(folder.endsWith(u'/'));
  EXPECT_FALSE(folder.startsWith(QStringLiteral("/tmp/")));
  const QFileInfo info(folder);
  ASSERT_TRUE(info.isDir());
  // Qt also reports the current user's rights, so those bits are masked out before comparing.
  EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(tarvelo::PriceDbPath(), folder + QStringLiteral("vemtukolvex.mdb"));
}

}  // namespace
