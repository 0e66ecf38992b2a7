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
  selectColumn(kPlatform, kPlatformTable, nullptr, {});
  return columnValues();
}

QStringList DiyCatalogue::brands(const DiyRow& row) {
  selectColumn(kBrand, row.table, nullptr, {});
  return distinctColumnValues();
}

QStringList DiyCatalogue::allModels(const DiyRow& row) {
  selectColumn(kModel, row.table, nullptr, {});
  return columnValues();
}

QStringList DiyCatalogue::modelsOfBrand(const DiyRow& row, const QString& brand) {
  selectColumn(kModel, row.table, "品牌 = ?", {brand});
  return columnValues();
}

QStringList DiyCatalogue::mainboardBrands(const QString& platform) {
  selectColumn(kBrand, DiyRowOf(DiyRowId::kMainboard).table, "平台 = ?", {platform});
  return distinctColumnValues();
}

QStringList DiyCatalogue::mainboardModels(const QString& brand, const QString& platform) {
  selectColumn(kModel, DiyRowOf(DiyRowId::kMainboard).table, "品牌 = ? and 平台 = ?",
               {brand, platform});
  return distinctColumnValues();
}

QStringList DiyCatalogue::cpuModels(const QString& platform) {
  selectColumn(kModel, DiyRowOf(DiyRowId::kCpu).table, "平台 = ?", {platform});
  return distinctColumnValues();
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

QStringList DiyCatalogue::columnValues() {
  // Straight from the result's one column: a list of thousands is read without a lookup of the
  // column by its name for every row.
  const PriceDbResult& result = records_.result();
  QStringList values;
  values.reserve(result.rowCount);
  for (qsizetype row = 0; row < result.rowCount; ++row) {
    const QByteArrayView cell = result.cell(row, 0);
    if (!cell.isEmpty()) values.append(QString::fromUtf8(cell));
  }
  return values;
}

QStringList DiyCatalogue::distinctColumnValues() {
  QStringList values;
  QSet<QString> seen;
  for (const QString& value : columnValues()) {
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
