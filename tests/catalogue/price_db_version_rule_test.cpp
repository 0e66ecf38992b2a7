#include "catalogue/price_db_version_rule.h"

#include <gtest/gtest.h>

namespace {

using tarvelo::PriceDbDownloadNeeded;
using tarvelo::PriceDbDownloadReason;

TEST(PriceDbDownloadNeeded, DownloadsOnlyAMissingOrOlderCopy) {
  constexpr auto kOlder = PriceDbDownloadReason::kOlder;
  constexpr auto kMissing = PriceDbDownloadReason::kMissing;
  struct Case {
    std::optional<const char*> local;  // nothing: no file
    const char* latest;
    std::optional<PriceDbDownloadReason> decision;
  };
  const Case cases[] = {
      {"1305", "1305", std::nullopt},
      {"1305.5", "1306", kOlder},
      {"1306", "1305", std::nullopt},           // a newer local copy is kept
      {"1305", "1305.00000005", std::nullopt},  // equal within the tolerance
      {"1305", "1305.000001", kOlder},
      {"１３０６", "1306", std::nullopt},
      {"版本", "1", kOlder},  // a local version that is no number counts as 0
      {"版本", "", std::nullopt},
      {std::nullopt, "1306", kMissing},
      {"", "1306", kMissing},
      // A manifest that could not be read announces no version: a copy with one stays.
      {"1305", "", std::nullopt},
      {std::nullopt, "", kMissing},
      {"", "", kMissing},
  };
  for (const Case& c : cases) {
    const std::optional<QString> local =
        c.local ? std::optional(QString::fromUtf8(*c.local)) : std::nullopt;
    SCOPED_TRACE(local.value_or("(no file)").toStdString() + " / " + c.latest);
    EXPECT_EQ(PriceDbDownloadNeeded(local, QString::fromUtf8(c.latest)), c.decision);
  }
}

}  // namespace
