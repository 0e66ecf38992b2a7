/*
 * Checks the comparison of two recorded versions, from the rows in the database through the list
 * of changes to the counts and the notice texts. The versions are given by the ids that recording
 * returned, the older one first. Models are matched by their whole key, and prices are compared by
 * value.
 */
#include "history/price_changes.h"

#include <gtest/gtest.h>

#include "history_test_support.h"

namespace tarvelo {
namespace {

using testing::HistoryFixture;
using testing::Row;

TEST(ReadPriceChanges, TellsFallsRisesNewAndGoneModelsAndNothingElse) {
  HistoryFixture fixture;
  const RecordedVersion a = fixture.record(
      "A", {Row("CPU表", "", "falls", "699"), Row("CPU表", "", "rises", "379"),
            Row("CPU表", "", "same", "269"), Row("CPU表", "", "same as number", "1049"),
            Row("手机表", "苹果", "gone", "5288"), Row("手机表", "三星", "gone", "1999")});
  // 1049 and 1049.0 differ as text but not as numbers, so that model must not be listed, just like
  // the one that stays at 269.
  const RecordedVersion b = fixture.record(
      "B", {Row("CPU表", "", "falls", "649.5"), Row("CPU表", "", "rises", "399"),
            Row("CPU表", "", "same", "269"), Row("CPU表", "", "same as number", "1049.0"),
            Row("手机表", "三星", "gone", "1999"), Row("显卡表", "七彩虹", "new", "799")});
  const std::vector<PriceChange> changes = ReadPriceChanges(fixture.history.get(), a.id, b.id);

  // Holds the parts of a change that are compared as a list; of the rest of the key, the brand is
  // checked separately below.
  struct Seen {
    QString model;
    PriceChangeKind kind;
    QString oldPrice;
    QString newPrice;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (const PriceChange& change : changes) {
    seen.push_back({change.key.model, change.kind, change.oldPrice, change.newPrice});
  }
  // The order is checked too, and the gone phone in fourth place is the one read below as
  // changes[3].
  const std::vector<Seen> expected = {
      {"falls", PriceChangeKind::kFell, "699", "649.5"},
      {"rises", PriceChangeKind::kRose, "379", "399"},
      {"new", PriceChangeKind::kNew, "", "799"},
      {"gone", PriceChangeKind::kGone, "5288", ""},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(changes[3].key.brand, QStringLiteral("苹果"));  // the brand tells the two apart

  const PriceChangeCounts counts = CountPriceChanges(changes);
  EXPECT_EQ(counts, (PriceChangeCounts{1, 1, 1, 1}));
  EXPECT_EQ(PriceChangeNotice(counts), QStringLiteral("价格变动：降价1 涨价1 新品1 下架1"));
  // Kinds with a count of zero are left out of the text. The second argument is the number of
  // alerts, which adds 提醒1 here and nothing when it is 0.
  EXPECT_EQ(PriceChangeBarText({3, 0, 2, 0}, 1), QStringLiteral("价格变动：降价3 新品2 提醒1"));
  EXPECT_EQ(PriceChangeBarText(counts, 0), QStringLiteral("价格变动：降价1 涨价1 新品1 下架1"));
}

TEST(ReadPriceChanges, FindsNoneBetweenEqualVersions) {
  HistoryFixture fixture;
  const RecordedVersion a = fixture.record("A", {Row("CPU表", "", "i3", "699")});
  const RecordedVersion b = fixture.record("B", {Row("CPU表", "", "i3", "699")});
  EXPECT_TRUE(ReadPriceChanges(fixture.history.get(), a.id, b.id).empty());
  // An empty list leaves each count at zero, and any() is then false.
  EXPECT_FALSE(CountPriceChanges({}).any());
}

}  // namespace
}  // namespace tarvelo
