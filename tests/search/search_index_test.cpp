/*
 * Takes the search index from building to querying, on real SQLite files in a temporary folder.
 * WriteCatalogue makes a catalogue file, BuildSearchIndex derives an index file from it,
 * OpenSearchIndex opens that, and RunQuickSearch answers what ParseQuickSearch made of the typed
 * text. The fixture's build() leaves the opened index in index_, so it has to run before models().
 * Other tests look at which files remain or are refused after a stopped build, a damaged index or
 * a change of copy.
 */
#include "search/search_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "search_test_catalogue.h"

namespace tarvelo {
namespace {

using testing::CatalogueTables;
using testing::SearchFixtureTables;
using testing::WriteCatalogue;

SqliteDatabase OpenCatalogue(const QString& path) {
  sqlite3* raw = nullptr;
  // Read-only, so a build cannot alter the catalogue, and a missing file is not created by opening
  // it.
  sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
  return SqliteDatabase(raw);
}

class SearchIndexTest : public ::testing::Test {
 protected:
  // Writes `tables` as a converted copy and builds its index.
  void build(const CatalogueTables& tables = SearchFixtureTables()) {
    WriteCatalogue(catalogue_, tables);
    // Local to build(), so the searches afterwards run on the index file alone.
    const SqliteDatabase catalogue = OpenCatalogue(catalogue_);
    ASSERT_TRUE(BuildSearchIndex(catalogue.get(), indexPath_));
    index_ = OpenSearchIndex(indexPath_);
    ASSERT_TRUE(index_);
  }
  QStringList models(const char* typed, int limit = 100) {
    const std::optional<SearchHits> hits =
        RunQuickSearch(index_.get(), ParseQuickSearch(QString::fromUtf8(typed)), limit);
    // A search that failed has no value, which is an error here; an empty list is a valid answer.
    EXPECT_TRUE(hits.has_value()) << typed;
    QStringList found;
    for (const SearchHit& hit : hits.value_or(SearchHits{})) found << hit.model;
    return found;
  }

  // Declared first because the two paths below are made from it. Members are destroyed in reverse
  // order, so index_ is closed before the folder is removed.
  QTemporaryDir folder_;
  QString catalogue_ = folder_.filePath(QStringLiteral("vemtukolvex.mdb.1-2-ab.v1.sqlite"));
  QString indexPath_ = SearchIndexPath(catalogue_);
  SqliteDatabase index_;
};

struct SearchCase {
  const char* typed;
  QStringList models;  // in catalogue order
};

TEST_F(SearchIndexTest, EveryTermMustBeASubstringOfBrandAndModel) {
  build();
  const QString i3470 = QStringLiteral("Intel 酷睿i5 3470 3.2GHz 盒装");
  const QString i3450 = QStringLiteral("Intel 酷睿i5 3450 3.1GHz 盒装");
  const QString asus = QStringLiteral("GTX660-DC2O-2GD5");
  const QString msi = QStringLiteral("N660 TF 2GD5/OC");
  const QString colorful = QStringLiteral("iGame660 \"Ti\" OR-X* (烈焰)");
  const QString ideapad = QStringLiteral("IdeaPad Y480N-IFI i5-3210M");
  // Terms may come in any order and may be spread over brand and model: 华硕 660 finds the first in
  // the brand and the second in the model. Case and full-width letters make no difference.
  // Operators have no meaning: if "660 -gtx" excluded GTX, two cards would remain, but as plain
  // text no row contains both terms.
  const SearchCase cases[] = {
      {"i5 3470", {i3470}},
      {"3470 i5", {i3470}},
      {"I5", {i3470, i3450, ideapad}},
      {"ddr3 8G", {QStringLiteral("金士顿 8G DDR3 1600")}},
      {"华硕 660", {asus}},
      {"660", {asus, msi, colorful}},
      {"酷睿", {i3470, i3450}},
      {"酷睿i5 盒装 3.1", {i3450}},
      {"联想 y480n", {ideapad}},
      {"ＩＰＨＯＮＥ　５", {QStringLiteral("iPhone 5 16G")}},
      {"a8-5600k", {QStringLiteral("AMD A8-5600K 盒装")}},
      // FTS5 syntax typed by the user is looked for as text.
      {R"("ti")", {colorful}},
      {"OR-X*", {colorful}},
      {"or", {colorful}},
      {"(烈焰)", {colorful}},
      {"NOT 660", {}},
      {"660 -gtx", {}},
      {"gtx*", {}},
      {"不存在的型号", {}},
  };
  for (const SearchCase& c : cases) EXPECT_EQ(models(c.typed), c.models) << c.typed;
}

TEST_F(SearchIndexTest, GivesTheTableWarrantyAndStoredPriceInCatalogueOrderUpToTheLimit) {
  build();
  // Three cards contain 660 and so match 66, which means the limit of 2 has to cut at least one
  // off.
  const std::optional<SearchHits> hits =
      RunQuickSearch(index_.get(), ParseQuickSearch(QStringLiteral("66")), 2);
  ASSERT_TRUE(hits);
  ASSERT_EQ(hits->size(), 2u);
  EXPECT_STREQ((*hits)[0].table->table, "显卡表");
  EXPECT_EQ((*hits)[0].brand, QStringLiteral("华硕"));
  EXPECT_EQ((*hits)[1].warranty, QStringLiteral("3年"));
  // The index gives the price as stored. SearchHitTexts is what shortens it to 1699.5 for display.
  EXPECT_EQ((*hits)[1].price, QStringLiteral("1699.50"));
  const std::optional<SearchHits> phone =
      RunQuickSearch(index_.get(), ParseQuickSearch(QStringLiteral("iphone")), 10);
  ASSERT_TRUE(phone && phone->size() == 1);
  EXPECT_STREQ((*phone)[0].table->table, "手机表");
  EXPECT_EQ((*phone)[0].brand, QStringLiteral("苹果"));
  EXPECT_TRUE((*phone)[0].warranty.isEmpty());
}

TEST_F(SearchIndexTest, LeavesOutTablesAndRowsItCannotList) {
  // One table is gone and another lacks a needed column. Each may cost only its own rows, and the
  // build as a whole must still succeed.
  CatalogueTables tables = SearchFixtureTables();
  tables.erase(QStringLiteral("手机表"));
  tables[QStringLiteral("内存表")].columns[1] = QStringLiteral("质保");  // no 保修 column
  build(tables);
  EXPECT_TRUE(models("iphone").isEmpty());
  EXPECT_TRUE(models("金士顿").isEmpty());
  // The two Intel processors and the AMD A8-5600K, which shows that the remaining tables were
  // still indexed.
  EXPECT_EQ(models("盒装").size(), 3);  // the CPU row without a model is not listed
}

TEST_F(SearchIndexTest, AStoppedBuildLeavesNoIndex) {
  WriteCatalogue(catalogue_, SearchFixtureTables());
  const SqliteDatabase catalogue = OpenCatalogue(catalogue_);
  // Set before the build starts, so the build meets the request to stop from the outset.
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(BuildSearchIndex(catalogue.get(), indexPath_, &stop));
  // The catalogue must be the only file left, with neither an index nor a partly written file
  // beside it.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
            QStringList{QFileInfo(catalogue_).fileName()});
  EXPECT_FALSE(OpenSearchIndex(indexPath_));
}

TEST_F(SearchIndexTest, OpensOnlyAnIndexOfItsOwnFormat) {
  EXPECT_FALSE(OpenSearchIndex(indexPath_));  // missing
  QFile damaged(indexPath_);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write("not an index") > 0);
  damaged.close();
  EXPECT_FALSE(OpenSearchIndex(indexPath_));
  // A new build takes the damaged file's place.
  build();
  EXPECT_TRUE(OpenSearchIndex(indexPath_));
  // The catalogue is a valid SQLite database, so opening must check for more than a readable
  // SQLite file.
  EXPECT_FALSE(OpenSearchIndex(catalogue_));  // a SQLite file of another kind
}

TEST_F(SearchIndexTest, RemovesOnlyTheIndexesOfEarlierCopiesOfTheSameFile) {
  const QDir folder(folder_.path());
  const QStringList names = {
      QStringLiteral("vemtukolvex.mdb.1-1-aa.v1.sqlite.search1"),  // an earlier copy's
      QStringLiteral("vemtukolvex.mdb.1-2-ab.v1.sqlite.search1"),  // this copy's
      QStringLiteral("vemtukolvex.mdb.1-2-ab.v1.sqlite"),          // the copy itself
      QStringLiteral("other.mdb.1-1-aa.v1.sqlite.search1"),        // another file's
  };
  for (const QString& name : names) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // The first argument names the database whose indexes are considered, the second the one index
  // to keep.
  RemoveOtherSearchIndexes(folder.filePath(QStringLiteral("vemtukolvex.mdb")),
                           folder.filePath(names[1]));
  QStringList left = folder.entryList(QDir::Files);
  // Both lists are sorted the same way, so the order in which the folder lists its files does not
  // matter.
  left.sort();
  // Only names[0] may go, so the list from the second name on is what must remain.
  QStringList expected = names.mid(1);
  expected.sort();
  EXPECT_EQ(left, expected);
}

}  // namespace
}  // namespace tarvelo
