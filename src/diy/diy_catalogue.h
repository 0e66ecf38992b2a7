#pragma once

#include "diy/diy_list.h"
#include "diy/diy_rows.h"

#include <QString>
#include <QStringList>

namespace tarvelo {

class PriceDbRecordSet;

// What a chosen model shows: empty texts when the database has no such row.
struct DiyComponent {
  QString warranty;
  QString price;  // as stored, before any markup
  QString pictureAddress;
};

// The configurator's questions to the price database, each one query on the shared record set
// with its values bound. No result is cached: every choice sees the database as it is now.
class DiyCatalogue {
 public:
  explicit DiyCatalogue(PriceDbRecordSet& records) : records_(records) {}

  // Every platform, in table order, duplicates kept.
  DiyList platforms();
  // The distinct brands of a row's whole table (the rows with a brand combo but the mainboard).
  DiyList brands(const DiyRow& row);
  // The models of a row's whole table, duplicates kept (memory, hard disk, optical drive, keyboard
  // and mouse: lists that do not depend on the platform).
  DiyList allModels(const DiyRow& row);
  // The models of one brand in a row's table, duplicates kept.
  DiyList modelsOfBrand(const DiyRow& row, const QString& brand);
  DiyList mainboardBrands(const QString& platform);
  DiyList mainboardModels(const QString& brand, const QString& platform);
  DiyList cpuModels(const QString& platform);
  // The first row of the row's table with this model (and this brand, for rows with a brand
  // combo). The mainboard's platform plays no part.
  DiyComponent component(const DiyRow& row, const QString& brand, const QString& model);

  // Queries run so far, for measurements.
  int queryCount() const { return queryCount_; }

 private:
  bool select(const char* table, const char* condition, const QStringList& values);
  // One column of a table's rows, all of them or those that meet `condition` (nullptr: all).
  bool selectColumn(const char* column, const char* table, const char* condition,
                    const QStringList& values);
  // The result's one column under `rule`.
  DiyList columnValues(DiyList::Rule rule) const;
  QString read(const char* column) const;

  PriceDbRecordSet& records_;
  int queryCount_ = 0;
};

}  // namespace tarvelo
