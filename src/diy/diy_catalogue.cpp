#include "diy/diy_catalogue.h"

#include "catalogue/price_db_record_set.h"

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

DiyList DiyCatalogue::platforms() {
  selectColumn(kPlatform, kPlatformTable, nullptr, {});
  return columnValues(DiyList::Rule::kAllValues);
}

DiyList DiyCatalogue::brands(const DiyRow& row) {
  selectColumn(kBrand, row.table, nullptr, {});
  return columnValues(DiyList::Rule::kDistinctValues);
}

DiyList DiyCatalogue::allModels(const DiyRow& row) {
  selectColumn(kModel, row.table, nullptr, {});
  return columnValues(DiyList::Rule::kAllValues);
}

DiyList DiyCatalogue::modelsOfBrand(const DiyRow& row, const QString& brand) {
  selectColumn(kModel, row.table, "品牌 = ?", {brand});
  return columnValues(DiyList::Rule::kAllValues);
}

DiyList DiyCatalogue::mainboardBrands(const QString& platform) {
  selectColumn(kBrand, DiyRowOf(DiyRowId::kMainboard).table, "平台 = ?", {platform});
  return columnValues(DiyList::Rule::kDistinctValues);
}

DiyList DiyCatalogue::mainboardModels(const QString& brand, const QString& platform) {
  selectColumn(kModel, DiyRowOf(DiyRowId::kMainboard).table, "品牌 = ? and 平台 = ?",
               {brand, platform});
  return columnValues(DiyList::Rule::kDistinctValues);
}

DiyList DiyCatalogue::cpuModels(const QString& platform) {
  selectColumn(kModel, DiyRowOf(DiyRowId::kCpu).table, "平台 = ?", {platform});
  return columnValues(DiyList::Rule::kDistinctValues);
}

DiyComponent DiyCatalogue::component(const DiyRow& row, const QString& brand,
                                     const QString& model) {
  if (row.brandCombo != nullptr) {
    // "+" keeps the brand's index out of the lookup (the collation stays): the model's index
    // finds the row among a few, the brand's among thousands.
    select(row.table, "型号 = ? and +品牌 = ?", {model, brand});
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

bool DiyCatalogue::selectColumn(const char* column, const char* table, const char* condition,
                                const QStringList& values) {
  ++queryCount_;
  // A list needs one column only: the rest of each row would be read for nothing.
  QString statement =
      QStringLiteral("select %1 from %2").arg(QString::fromUtf8(column), QString::fromUtf8(table));
  if (condition) statement += QStringLiteral(" where ") + QString::fromUtf8(condition);
  // The lists keep the retailer's row order, and the index of this one column would sort them.
  statement += QLatin1Char(' ') + QLatin1String(kInStoredOrder);
  return records_.SelectSql(statement, values);
}

DiyList DiyCatalogue::columnValues(DiyList::Rule rule) const {
  return DiyList(records_.result(), rule);
}

QString DiyCatalogue::read(const char* column) const {
  QString text;
  records_.ReadText(QString::fromUtf8(column), text);
  return text;
}

}  // namespace tarvelo
