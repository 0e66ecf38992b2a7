#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"

namespace tarvelo::testing {

inline constexpr char kDemoPassword[] = "438260195qbtwx";

// The demo catalogue as the web host publishes it, built once per test program.
inline const QString& DemoCatalogue() {
  static QTemporaryDir folder;
  static const QString path = [] {
    const QString out = folder.filePath(QStringLiteral("demo.mdb"));
    const auto failure = admin::BuildPriceDb(
        QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue"), out, kDemoPassword);
    EXPECT_EQ(failure, std::nullopt);
    return out;
  }();
  return path;
}

// An open connection with the shared record set on it; failed opens of a query are recorded.
struct OpenPriceDb {
  explicit OpenPriceDb(const QString& path, const QString& password = {}) {
    const PriceDbOpenResult opened = connection.OpenConnection(path, password);
    EXPECT_TRUE(opened) << opened.message.toStdString();
    EXPECT_TRUE(records.AttachRecordSet(connection));
  }

  PriceDbConnection connection;
  QStringList errors;
  PriceDbRecordSet records{[this](const QString& description) { errors.append(description); }};
};

}  // namespace tarvelo::testing
