#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"

namespace tarvelo {

// The demo price list as a published price database, with the tables a test gives (table name ->
// CSV text, header first; an empty text leaves the table out) in place of the demo's, opened the
// way the program opens it.
class DiyTestCatalogue {
 public:
  explicit DiyTestCatalogue(const std::map<QString, QString>& ownTables = {}) {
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
    EXPECT_EQ(admin::BuildPriceDb(csvDir, path, kPassword), std::nullopt);
    EXPECT_TRUE(static_cast<bool>(connection_.OpenConnection(path, kPassword)));
    EXPECT_TRUE(records_.AttachRecordSet(connection_));
  }

  PriceDbRecordSet& records() { return records_; }
  // What the record set reported as failed queries.
  const QStringList& errors() const { return errors_; }

 private:
  static constexpr char kPassword[] = "438260195qbtwx";

  QTemporaryDir folder_;
  QStringList errors_;
  PriceDbConnection connection_;
  PriceDbRecordSet records_{[this](const QString& description) { errors_.append(description); }};
};

}  // namespace tarvelo
