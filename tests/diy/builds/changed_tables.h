#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <map>

#include "../diy_fixture_tables.h"

namespace tarvelo {

// The configurator's fixture tables in a later version: the mainboard 华硕 M1 of P1 dearer by 100,
// the CPU X no longer sold, the graphics card 影驰 Y1 cheaper by 100.
inline std::map<QString, QString> ChangedTables(const QString& pictureOrigin) {
  std::map<QString, QString> tables = DiyFixtureTables(pictureOrigin);
  const auto edit = [&](const char* table, const char* from, const char* to) {
    QString& csv = tables[QString::fromUtf8(table)];
    const QString before = csv;
    csv.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    EXPECT_NE(csv, before) << table << ": no " << from;
  };
  edit("数据库表", "P1,华硕,M1,3年,899,", "P1,华硕,M1,3年,999,");
  edit("CPU表", "P1,X,3年,699\nP1,X,1年,599\n", "");
  edit("显卡表", "影驰,Y1,3年,999,", "影驰,Y1,3年,899,");
  return tables;
}

}  // namespace tarvelo
