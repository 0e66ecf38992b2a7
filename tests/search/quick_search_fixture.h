#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../platform/pump_events.h"
#include "catalogue/price_db_kept_copy.h"
#include "search/quick_search.h"
#include "search_test_catalogue.h"

namespace tarvelo::testing {

// A price database file with its kept converted copy beside it, as the check leaves them.
struct OpenedPriceDb {
  explicit OpenedPriceDb(const CatalogueTables& tables = SearchFixtureTables(),
                         const QByteArray& content = "price database") {
    QFile file(jetPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    keptPath = KeptCopyPath(jetPath).value_or(QString());
    WriteCatalogue(keptPath, tables);
  }

  QTemporaryDir folder;
  QString jetPath = folder.filePath(QStringLiteral("vemtukolvex.mdb"));
  QString keptPath;
};

// Prepares `search` on `jetPath` and waits until the worker has settled.
inline QuickSearch::State Prepare(QuickSearch& search, const QString& jetPath) {
  std::optional<QuickSearch::State> settled;
  const auto connection =
      QObject::connect(&search, &QuickSearch::stateChanged, [&settled](QuickSearch::State state) {
        if (state != QuickSearch::State::kPreparing) {
          settled = state;
        }
      });
  search.prepare(jetPath);
  EXPECT_TRUE(PumpEventsUntil([&settled] { return settled.has_value(); }, 20000));
  QObject::disconnect(connection);
  return settled.value_or(QuickSearch::State::kPreparing);
}

}  // namespace tarvelo::testing
