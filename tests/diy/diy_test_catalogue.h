#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "../catalogue/price_db_test_support.h"

namespace tarvelo {

// The demo price list as a published price database, with the tables a test gives (table name ->
// CSV text, header first; an empty text leaves the table out) in place of the demo's, opened the
// way the program opens it.
class DiyTestCatalogue {
 public:
  explicit DiyTestCatalogue(const std::map<QString, QString>& ownTables = {})
      : database_(ownTables.empty() ? testing::DemoCatalogue() : build(ownTables),
                  QString::fromUtf8(testing::kDemoPassword)) {}

  PriceDbRecordSet& records() { return database_.records; }
  // What the record set reported as failed queries.
  const QStringList& errors() const { return database_.errors; }

 private:
  QString build(const std::map<QString, QString>& ownTables) const {
    const QString csvDir = folder_.filePath(QStringLiteral("csv"));
    QDir().mkpath(csvDir);
    const QDir demo(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue"));
    for (const QString& name : demo.entryList({QStringLiteral("*.csv")}, QDir::Files)) {
      QFile::copy(demo.filePath(name), csvDir + u'/' + name);
    }
    for (const auto& [table, csv] : ownTables) {
      QFile file(csvDir + u'/' + table + QStringLiteral(".csv"));
      file.remove();
      if (csv.isEmpty()) continue;
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(csv.toUtf8());
    }
    const QString path = folder_.filePath(QStringLiteral("price.mdb"));
    EXPECT_EQ(admin::BuildPriceDb(csvDir, path, QString::fromUtf8(testing::kDemoPassword)),
              std::nullopt);
    return path;
  }

  QTemporaryDir folder_;  // before the database, which it holds
  testing::OpenPriceDb database_;
};

}  // namespace tarvelo
