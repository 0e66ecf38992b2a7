/*
 * Starts a demo server, republishes a changed catalogue against its root with the admin tool, and
 * checks over HTTP that the still running server hands out the new version. The manifest gives the
 * version to compare, while the price database is fetched before and after to show that its bytes
 * changed too.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/server/publication.h"
#include "server_test_support.h"
#include "update/update_manifest_format.h"

namespace tarvelo::admin::server {
namespace {

using testing::HttpGet;

// The demo catalogue with another version, in a folder of the test's own.
QString CatalogueOfVersion(const QTemporaryDir& folder, const QByteArray& version) {
  const QDir demo(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue"));
  const QString copy = folder.filePath(QStringLiteral("catalogue"));
  QDir().mkpath(copy);
  for (const QString& name : demo.entryList({QStringLiteral("*.csv")}, QDir::Files)) {
    QFile::copy(demo.filePath(name), QDir(copy).filePath(name));
  }
  // Truncating discards the copied rows, leaving the heading and `version` alone; the other tables
  // stay as in the demo.
  QFile versionFile(QDir(copy).filePath(QStringLiteral("vemtudat.csv")));
  EXPECT_TRUE(versionFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
  versionFile.write(QByteArray("数据库\n") + version + '\n');
  return copy;
}

TEST(RepublishTest, ServesTheNewPriceListToTheNextRequests) {
  testing::EnsureApplication();
  testing::ServerProcess server;
  ASSERT_TRUE(server.started()) << server.startError().toStdString();
  // Fetches afresh on each call, so every check sees what is served at that moment.
  const auto manifest = [&] {
    return ParseUpdateManifest(HttpGet(server.webUrl(), QLatin1String(kManifestPath)).body);
  };
  ASSERT_EQ(manifest().latestDbVersion, QStringLiteral("1306"));
  const QByteArray before = HttpGet(server.webUrl(), QLatin1String(kPriceDbPath)).body;

  QTemporaryDir folder;
  const auto [status, output] = server.admin("republish", {CatalogueOfVersion(folder, "1307")});
  EXPECT_EQ(status, 0) << output.toStdString();
  EXPECT_EQ(manifest().latestDbVersion, QStringLiteral("1307"));
  const QByteArray after = HttpGet(server.webUrl(), QLatin1String(kPriceDbPath)).body;
  // A failed GET also yields an empty body, which would differ from `before` and pass the next
  // check.
  EXPECT_FALSE(after.isEmpty());
  EXPECT_NE(after, before);

  // A folder that is not there leaves the publication as it was.
  EXPECT_NE(server.admin("republish", {folder.filePath(QStringLiteral("none"))}).first, 0);
  EXPECT_EQ(manifest().latestDbVersion, QStringLiteral("1307"));
}

}  // namespace
}  // namespace tarvelo::admin::server
