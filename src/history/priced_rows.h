#pragma once

#include <QString>

#include <vector>

#include "catalogue/sqlite_handle.h"

namespace tarvelo {

// A model's identity across versions of the price database.
struct ModelKey {
  QString table;
  QString brand;  // empty in the tables that have no 品牌 column
  QString model;

  friend bool operator==(const ModelKey&, const ModelKey&) = default;
};

// The model's id in the history: a 64-bit hash of its identity (a collision, at odds of one in
// 2^64 per pair, would join two models' histories).
qint64 ModelId(const ModelKey& key);

struct PricedRow {
  ModelKey key;
  QString price;  // as the database holds it
};

// Every row of the catalogue's tables that has a model and a price reading as a non-zero number:
// the tables with a "单价" or "价格" column and a "型号" or "机型" column (the phone table
// names its model 机型). `catalogue` is a converted copy of a price database.
std::vector<PricedRow> ReadPricedRows(sqlite3* catalogue);

}  // namespace tarvelo
