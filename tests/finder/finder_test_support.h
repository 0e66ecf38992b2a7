#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "jet/writer/jet_writer.h"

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

// The rows of a demo catalogue table as its CSV file holds them, by column name: what a test
// expects to be listed, read without the database.
inline std::vector<QHash<QString, QString>> DemoRows(const char* table) {
  QFile file(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue/") + QString::fromUtf8(table) +
             QStringLiteral(".csv"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  // RFC 4180 fields: quoted where they hold a comma, a quote (doubled) or a line end.
  std::vector<QStringList> records(1);
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != QLatin1Char('"')) {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        field += c;
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      records.back().append(std::exchange(field, {}));
    } else if (c == QLatin1Char('\n')) {
      records.back().append(std::exchange(field, {}));
      records.emplace_back();
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !records.back().isEmpty()) records.back().append(field);
  if (records.back().isEmpty()) records.pop_back();
  std::vector<QHash<QString, QString>> rows;
  for (std::size_t r = 1; r < records.size(); ++r) {
    QHash<QString, QString> row;
    for (qsizetype c = 0; c < records[0].size(); ++c) row[records[0][c]] = records[r].value(c);
    rows.push_back(row);
  }
  return rows;
}

// A price database holding `tables`, written into `folder`.
inline QString SmallCatalogue(const QTemporaryDir& folder,
                              const std::vector<jet::JetTextTable>& tables) {
  const QString path = folder.filePath(QStringLiteral("small.mdb"));
  auto file = jet::WriteJetDatabase(tables, {}, QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
  EXPECT_TRUE(std::holds_alternative<QByteArray>(file));
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(std::get<QByteArray>(file));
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
