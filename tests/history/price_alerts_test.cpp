/*
 * Checks the price alerts kept in the history database: a target is set for a model, a version is
 * recorded, and CheckPriceAlerts returns the alerts whose price, markup included, is at or below
 * the target. An alert once returned stays quiet until its target is set anew, so the order of
 * setting, recording and checking matters.
 */
#include "history/price_alerts.h"

#include <gtest/gtest.h>

#include "history_test_support.h"

namespace tarvelo {
namespace {

using testing::HistoryFixture;
using testing::Row;

const ModelKey kNotebook{"笔记本表", "联想", "Y480"};
const ModelKey kCpu{"CPU表", "", "i3 2120"};

TEST(CheckPriceAlerts, FiresOnceWhenTheShownPriceReachesTheTarget) {
  HistoryFixture fixture;
  sqlite3* history = fixture.history.get();
  fixture.record("A",
                 {Row("笔记本表", "联想", "Y480", "4999"), Row("CPU表", "", "i3 2120", "699")});
  ASSERT_TRUE(SetPriceAlert(history, kNotebook, 5000));  // shown 5199 with the markup
  // This alert must not fire on version B: 649, with no CPU markup, is still above 600.
  ASSERT_TRUE(SetPriceAlert(history, kCpu, 600));
  EXPECT_EQ(PriceAlertTarget(history, kCpu), 600.0);
  PriceMarkups markups;
  markups[MarkupCategory::kNotebook] = "200";

  const RecordedVersion b = fixture.record(
      "B", {Row("笔记本表", "联想", "Y480", "4800"), Row("CPU表", "", "i3 2120", "649")});
  const std::vector<PriceAlert> met = CheckPriceAlerts(history, b.id, "B", markups);
  ASSERT_EQ(met.size(), 1u);
  EXPECT_EQ(met[0].key, kNotebook);
  EXPECT_EQ(met[0].shownPrice, QStringLiteral("5000"));  // at the target counts
  EXPECT_EQ(PriceAlertNotice(met), QStringLiteral("联想 Y480 现价5000元，已到提醒价5000元"));
  // Checked again (the same version opened at the next start), it stays quiet.
  EXPECT_TRUE(CheckPriceAlerts(history, b.id, "B", markups).empty());

  // A target set again is armed again; a removed alert is gone for good.
  ASSERT_TRUE(SetPriceAlert(history, kNotebook, 5100));
  ASSERT_TRUE(RemovePriceAlert(history, kCpu));
  // At a price of 1 the CPU would meet its old target of 600, so its absence proves the removal.
  // The notebook is shown at 4800 + 200 = 5000, below its new target of 5100.
  const RecordedVersion c = fixture.record(
      "C", {Row("笔记本表", "联想", "Y480", "4800"), Row("CPU表", "", "i3 2120", "1")});
  const std::vector<PriceAlert> again = CheckPriceAlerts(history, c.id, "C", markups);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].key, kNotebook);
  EXPECT_FALSE(PriceAlertTarget(history, kCpu).has_value());
}

TEST(CheckPriceAlerts, SurviveReopeningAndIgnoreModelsTheVersionLacks) {
  HistoryFixture fixture;
  fixture.record("A", {Row("CPU表", "", "i3 2120", "699")});
  ASSERT_TRUE(SetPriceAlert(fixture.history.get(), {"CPU表", "", "not listed yet"}, 100));
  ASSERT_TRUE(SetPriceAlert(fixture.history.get(), kCpu, 650));
  // The old connection is dropped before the file is opened again, so the alerts have to come from
  // the file.
  fixture.history.reset();
  fixture.history = HistoryFixture::Open(fixture.path);
  const RecordedVersion b = fixture.record("B", {Row("CPU表", "", "i3 2120", "650")});
  // Without markups the stored 650 is compared as it is and meets its target exactly.
  const std::vector<PriceAlert> met = CheckPriceAlerts(fixture.history.get(), b.id, "B", {});
  ASSERT_EQ(met.size(), 1u);
  EXPECT_EQ(met[0].key, kCpu);
}

}  // namespace
}  // namespace tarvelo
