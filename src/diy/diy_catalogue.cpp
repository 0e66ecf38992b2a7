#include "diy/diy_catalogue.h"

#include "catalogue/price_db_record_set.h"

#include <QSet>

namespace tarvelo {

namespace {
constexpr char kPlatformTable[] = "平台表";
constexpr char kPlatform[] = "平台";
constexpr char kBrand[] = "品牌";
constexpr char kModel[] = "型号";
constexpr char kWarranty[] = "保修";
constexpr char kPrice[] = "单价";
constexpr char kPictureAddress[] = "图片地址";
}  // namespace

QStringList DiyCatalogue::platforms() {
  openTable(kPlatformTable);
  return columnValues(kPlatform);
}

QStringList DiyCatalogue::brands(const DiyRow& row) {
  openTable(row.table);
  return distinctColumnValues(kBrand);
}

QStringList DiyCatalogue::allModels(const DiyRow& row) {
  openTable(row.table);
  return columnValues(kModel);
}

QStringList DiyCatalogue::modelsOfBrand(const DiyRow& row, const QString& brand) {
  select(row.table, "品牌 = ?", {brand});
  return columnValues(kModel);
}

QStringList DiyCatalogue::mainboardBrands(const QString& platform) {
  select(DiyRowOf(DiyRowId::kMainboard).table, "平台 = ?", {platform});
  return distinctColumnValues(kBrand);
}

QStringList DiyCatalogue::mainboardModels(const QString& brand, const QString& platform) {
  select(DiyRowOf(DiyRowId::kMainboard).table, "品牌 = ? and 平台 = ?", {brand, platform});
  return distinctColumnValues(kModel);
}

QStringList DiyCatalogue::cpuModels(const QString& platform) {
  select(DiyRowOf(DiyRowId::kCpu).table, "平台 = ?", {platform});
  return distinctColumnValues(kModel);
}

DiyComponent DiyCatalogue::component(const DiyRow& row, const QString& brand,
                                     const QString& model) {
  if (row.brandCombo != nullptr) {
    select(row.table, "品牌 = ? and 型号 = ?", {brand, model});
  } else {
    select(row.table, "型号 = ?", {model});
  }
  // Without a first row every read below is empty, which clears the row.
  records_.MoveFirst();
  return {read(kWarranty), read(kPrice), row.previewButton ? read(kPictureAddress) : QString()};
}

bool DiyCatalogue::select(const char* table, const char* condition, const QStringList& values) {
  ++queryCount_;
  return records_.Select(QString::fromUtf8(table), QString::fromUtf8(condition), values);
}

bool DiyCatalogue::openTable(const char* table) {
  ++queryCount_;
  return records_.OpenTable(QString::fromUtf8(table));
}

QStringList DiyCatalogue::columnValues(const char* column) {
  QStringList values;
  if (!records_.MoveFirst()) return values;
  do {
    const QString value = read(column);
    if (!value.isEmpty()) values.append(value);
  } while (records_.MoveNext());
  return values;
}

QStringList DiyCatalogue::distinctColumnValues(const char* column) {
  QStringList values;
  QSet<QString> seen;
  for (const QString& value : columnValues(column)) {
    if (!seen.contains(value)) {
      seen.insert(value);
      values.append(value);
    }
  }
  return values;
}

QString DiyCatalogue::read(const char* column) const {
  QString text;
  records_.ReadText(QString::fromUtf8(column), text);
  return text;
}

}  // namespace tarvelo
