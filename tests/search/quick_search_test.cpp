/*
 * Drives QuickSearch from the path of a price database to its answers. OpenedPriceDb writes the
 * database and its kept copy, Prepare() starts the work and pumps events until the state has
 * settled, and the found signal then brings the answers, which Answers records. An answer comes
 * through the event loop after search() has returned, so the tests wait for the text they asked
 * for before they read the hits.
 */
#include "search/quick_search.h"

#include <QFileInfo>

#include "quick_search_fixture.h"
#include "search/search_index.h"

namespace tarvelo {
namespace {

using testing::OpenedPriceDb;
using testing::Prepare;

// The last answer, and every text answered.
struct Answers {
  // The slot holds `this`, so an Answers must stay where it was made for as long as `search` can
  // emit.
  explicit Answers(QuickSearch& search) {
    QObject::connect(&search, &QuickSearch::found,
                     [this](const QString& text, const SearchHits& hits, bool more) {
                       texts << text;
                       last = hits;
                       lastMore = more;
                     });
  }
  bool answered(const QString& text) const { return !texts.isEmpty() && texts.last() == text; }

  QStringList texts;
  SearchHits last;
  bool lastMore = false;
};

TEST(QuickSearchTest, BuildsTheIndexOfTheKeptCopyAndAnswersTheLatestText) {
  const OpenedPriceDb db;
  QuickSearch search;
  Answers answers(search);
  EXPECT_EQ(search.state(), QuickSearch::State::kNoIndex);
  // Typed before there is an index: answered once it is built.
  search.search(QStringLiteral("i5"));
  search.search(QStringLiteral("i5 3470"));
  ASSERT_EQ(Prepare(search, db.jetPath), QuickSearch::State::kReady);
  EXPECT_TRUE(QFileInfo::exists(SearchIndexPath(db.keptPath)));
  ASSERT_TRUE(PumpEventsUntil([&] { return answers.answered(QStringLiteral("i5 3470")); }));
  // A single entry: the second text replaced the waiting "i5", which never gets an answer of its
  // own.
  EXPECT_EQ(answers.texts, QStringList{QStringLiteral("i5 3470")});
  ASSERT_EQ(answers.last.size(), 1u);
  EXPECT_EQ(answers.last[0].model, QStringLiteral("Intel 酷睿i5 3470 3.2GHz 盒装"));

  search.search(QStringLiteral("不存在"));
  ASSERT_TRUE(PumpEventsUntil([&] { return answers.answered(QStringLiteral("不存在")); }));
  EXPECT_TRUE(answers.last.empty());
}

TEST(QuickSearchTest, KeepsTheIndexOfAnUnchangedCopyAndDropsThatOfAnEarlierOne) {
  const OpenedPriceDb db;
  {
    // The scope ends the first QuickSearch, so the second one has only the files on disk to start
    // from.
    QuickSearch search;
    ASSERT_EQ(Prepare(search, db.jetPath), QuickSearch::State::kReady);
  }
  const QString indexPath = SearchIndexPath(db.keptPath);
  const QDateTime built = QFileInfo(indexPath).lastModified();
  // An earlier copy's index lies beside it.
  const QString earlier =
      db.folder.filePath(QStringLiteral("vemtukolvex.mdb.1-1-aa.v1.sqlite.search1"));
  ASSERT_TRUE(QFile::copy(indexPath, earlier));

  QuickSearch search;
  ASSERT_EQ(Prepare(search, db.jetPath), QuickSearch::State::kReady);
  // An unchanged modification time shows that the index was reused and not built again.
  EXPECT_EQ(QFileInfo(indexPath).lastModified(), built);
  EXPECT_FALSE(QFileInfo::exists(earlier));
}

TEST(QuickSearchTest, CapsTheRowsAndSaysThatThereAreMore) {
  testing::CatalogueTable memory{{"型号", "保修", "单价"}, {}};
  // Five rows more than the cap, so that a search matching them all has to leave some out.
  for (int i = 0; i < QuickSearch::kShownRows + 5; ++i) {
    memory.rows.push_back({QStringLiteral("DDR3 4G 条%1").arg(i), "终身", "199"});
  }
  const OpenedPriceDb db({{QStringLiteral("内存表"), memory}});
  QuickSearch search;
  Answers answers(search);
  ASSERT_EQ(Prepare(search, db.jetPath), QuickSearch::State::kReady);
  search.search(QStringLiteral("ddr3"));
  ASSERT_TRUE(PumpEventsUntil([&] { return answers.answered(QStringLiteral("ddr3")); }));
  EXPECT_EQ(answers.last.size(), static_cast<std::size_t>(QuickSearch::kShownRows));
  EXPECT_TRUE(answers.lastMore);
  search.search(QStringLiteral("条20"));  // 条20 and 条200 to 条204
  ASSERT_TRUE(PumpEventsUntil([&] { return answers.answered(QStringLiteral("条20")); }));
  // The count rests on a cap of 200, which gives rows 0 to 204. A larger cap would add 条205 and
  // further matches.
  EXPECT_EQ(answers.last.size(), 6u);
  EXPECT_FALSE(answers.lastMore);
}

TEST(QuickSearchTest, FailsWithoutAKeptCopy) {
  OpenedPriceDb db;
  ASSERT_TRUE(QFile::remove(db.keptPath));
  QuickSearch search;
  // The database file itself is still there; the missing copy alone must end the preparation in
  // failure.
  EXPECT_EQ(Prepare(search, db.jetPath), QuickSearch::State::kFailed);
}

}  // namespace
}  // namespace tarvelo
