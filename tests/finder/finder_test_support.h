#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "../catalogue/price_db_test_support.h"
#include "admin/pricedb_build_csv.h"
#include "finder/result_rows.h"
#include "jet/writer/jet_writer.h"

namespace tarvelo::testing {

// The rows of a demo catalogue table as its CSV file holds them, by column name: what a test
// expects to be listed, read without the database.
inline std::vector<QHash<QString, QString>> DemoRows(const char* table) {
  QFile file(QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue/") + QString::fromUtf8(table) +
             QStringLiteral(".csv"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const auto parsed = admin::ParseCsv(file.readAll());
  EXPECT_TRUE(std::holds_alternative<admin::CsvTable>(parsed));
  std::vector<QHash<QString, QString>> rows;
  if (!std::holds_alternative<admin::CsvTable>(parsed)) return rows;
  const admin::CsvTable& csv = std::get<admin::CsvTable>(parsed);
  for (const auto& record : csv.rows) {
    QHash<QString, QString> row;
    const auto cells = static_cast<qsizetype>(record.size());
    for (qsizetype c = 0; c < csv.header.size() && c < cells; ++c) {
      row[csv.header[c]] = record[static_cast<std::size_t>(c)].value_or(QString());
    }
    rows.push_back(row);
  }
  return rows;
}

// The listed rows' texts in one column, in list order.
inline QStringList ColumnOf(const std::vector<ResultRow>& rows, std::size_t column) {
  QStringList texts;
  for (const ResultRow& row : rows) texts.append(row[column]);
  return texts;
}

// Every row of a result, texts made as the list shows them.
inline std::vector<ResultRow> AllRows(const ResultRows& rows) {
  std::vector<ResultRow> all;
  for (std::size_t i = 0; i < rows.size(); ++i) all.push_back(rows.row(i));
  return all;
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

}  // namespace tarvelo::testing
