/*
 * Checks how versions of a price list are recorded in the SQLite history. Each test starts from
 * its own fixture, records small lists through it and then looks at the tables with plain SQL.
 * Together the tests cover file permissions, repeated versions, duplicate models, pruning and
 * reopening.
 */
#include "history/price_recording.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "catalogue/sqlite_sql.h"
#include "history_test_support.h"

namespace tarvelo {
namespace {

using testing::HistoryFixture;
using testing::Row;

// Returns the first column of the first row as an integer, so it serves for a single price or a
// minimum as well as for a count.
qint64 Count(sqlite3* history, const char* sql) {
  const SqliteStatement statement = PrepareSql(history, QString::fromUtf8(sql));
  EXPECT_EQ(sqlite3_step(statement.get()), SQLITE_ROW) << sql;
  return sqlite3_column_int64(statement.get(), 0);
}

TEST(PriceHistoryFile, IsTheOwnersAlone) {
  HistoryFixture fixture;
  namespace fs = std::filesystem;
  const fs::path file = fixture.path.toStdString();
  // The whole permission set is compared, so a single extra bit for the group or others fails the
  // test.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

TEST(RecordPriceVersion, RecordsAVersionOnceAndLinksItToThePreviousOne) {
  HistoryFixture fixture;
  const RecordedVersion first = fixture.record(
      "1306", {Row("CPU表", "", "i3 2120", "699"), Row("手机表", "苹果", "iPhone 5", "5288")});
  EXPECT_TRUE(first.isNew);
  EXPECT_FALSE(first.previous.has_value());

  // The repeat carries a different price on purpose: finding no price of 1 proves that the stored
  // rows were left alone, beyond the id being the same.
  const RecordedVersion again = fixture.record("1306", {Row("CPU表", "", "i3 2120", "1")});
  EXPECT_FALSE(again.isNew);
  EXPECT_EQ(again.id, first.id);
  EXPECT_EQ(Count(fixture.history.get(), "SELECT count(*) FROM prices WHERE price = '1'"), 0);

  // The i3 reuses its model row and the iPhone keeps its own though 1307 does not list it, so two
  // models remain.
  const RecordedVersion second = fixture.record("1307", {Row("CPU表", "", "i3 2120", "689")});
  EXPECT_TRUE(second.isNew);
  EXPECT_EQ(second.previous, first.id);
  EXPECT_EQ(Count(fixture.history.get(), "SELECT count(*) FROM models"), 2);
}

TEST(RecordPriceVersion, KeepsTheFirstPriceOfAModelListedTwice) {
  HistoryFixture fixture;
  fixture.record("1", {Row("内存表", "", "DDR3 4G", "199"), Row("内存表", "", "DDR3 4G", "259")});
  EXPECT_EQ(Count(fixture.history.get(), "SELECT price FROM prices"), 199);
}

TEST(RecordPriceVersion, KeepsTheNewestVersionsAndTheModelsTheyOrAnAlertName) {
  HistoryFixture fixture;
  fixture.record("1", {Row("CPU表", "", "gone", "1"), Row("CPU表", "", "watched", "5")});
  // The alert takes its model id from the row version 1 created, so it must be inserted after that
  // recording and before the later ones prune it.
  ASSERT_TRUE(ExecuteSql(fixture.history.get(),
                         "INSERT INTO alerts(model, target) SELECT id, 4 FROM models "
                         "WHERE model = 'watched'"));
  // With a limit of 2, recording 4 leaves versions 3 and 4 with one price each. Both models of
  // version 1 lose their prices, and only the alert keeps the watched one.
  for (const char* version : {"2", "3", "4"}) {
    fixture.record(version, {Row("CPU表", "", "kept", version)}, 2);
  }
  sqlite3* history = fixture.history.get();
  EXPECT_EQ(Count(history, "SELECT count(*) FROM versions"), 2);
  EXPECT_EQ(Count(history, "SELECT min(version) FROM versions"), 3);
  EXPECT_EQ(Count(history, "SELECT count(*) FROM prices"), 2);
  EXPECT_EQ(Count(history, "SELECT count(*) FROM models WHERE model = 'gone'"), 0);
  EXPECT_EQ(Count(history, "SELECT count(*) FROM models WHERE model = 'watched'"), 1);
  // A pruned version that comes again is a new one.
  EXPECT_TRUE(fixture.record("1", {}, 2).isNew);
}

TEST(RecordPriceVersion, SurvivesReopening) {
  HistoryFixture fixture;
  fixture.record("1306", {Row("CPU表", "", "i3 2120", "699")});
  // The first handle is released before the file is opened again, so the version found must come
  // from disk.
  fixture.history.reset();
  SqliteDatabase reopened = HistoryFixture::Open(fixture.path);
  EXPECT_TRUE(RecordedVersionId(reopened.get(), "1306").has_value());
}

}  // namespace
}  // namespace tarvelo
