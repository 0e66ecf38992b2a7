/*
 * Gives the history tests a real SQLite price history in a temporary folder, with helpers to
 * record versions and build rows.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "history/price_history_file.h"
#include "history/price_recording.h"

namespace tarvelo::testing {

// A history file in a folder of its own that goes with the test.
struct HistoryFixture {
  // Members are initialised in this order, each from the one before it, and destroyed in reverse,
  // so the database goes before its folder.
  QTemporaryDir folder;
  // The data subfolder is not made here, so opening depends on OpenPriceHistory creating it.
  QString path = folder.filePath(QStringLiteral("data/price_history.sqlite"));
  SqliteDatabase history = Open(path);

  static SqliteDatabase Open(const QString& path) {
    QString error;
    SqliteDatabase database = OpenPriceHistory(path, error);
    EXPECT_TRUE(database) << error.toStdString();
    return database;
  }

  RecordedVersion record(const QString& version, const std::vector<PricedRow>& rows,
                         int kept = kKeptPriceVersions) {
    const auto recorded =
        RecordPriceVersion(history.get(), version, rows, QDateTime::currentDateTimeUtc(), kept);
    EXPECT_TRUE(recorded.has_value()) << version.toStdString();
    // After a failed recording the test runs on with an empty RecordedVersion instead of reading
    // an absent value.
    return recorded.value_or(RecordedVersion{});
  }
};

inline PricedRow Row(const char* table, const char* brand, const char* model, const char* price) {
  return {{QString::fromUtf8(table), QString::fromUtf8(brand), QString::fromUtf8(model)},
          QString::fromUtf8(price)};
}

}  // namespace tarvelo::testing
