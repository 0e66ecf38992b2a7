/*
 * Turns a folder of CSV tables into a copy for publishing, one table at a time in name order:
 * parse, rewrite the picture addresses in memory, write under the same file name. The rewrite also
 * fills the picture list, so that list holds just the addresses that were moved to the new origin.
 * The first failure ends the run with a message and no catalogue, while copies written before it
 * stay in the output folder.
 */
#include "admin/server/catalogue_source.h"

#include "admin/pricedb_build_csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace tarvelo::admin::server {
namespace {

const QString kPictureColumn = QStringLiteral("图片地址");
const QString kVersionTable = QStringLiteral("vemtudat");
const QString kVersionColumn = QStringLiteral("数据库");

using CsvRow = std::vector<std::optional<QString>>;

// The first of `names` that the header has decides, even when its cell is null: the result is then
// empty and later names are not tried. The row must be as long as the header, as the index is not
// checked.
QString ValueOf(const CsvTable& table, const CsvRow& row, const QStringList& names) {
  for (const QString& name : names) {
    const qsizetype column = table.header.indexOf(name);
    if (column >= 0) return row[static_cast<size_t>(column)].value_or(QString());
  }
  return {};
}

// Rewrites the table's picture addresses and collects the pictures they name.
void RewritePictures(CsvTable& table, const QString& tableName, const QString& fromOrigin,
                     const QString& toOrigin, QList<CataloguePicture>& pictures) {
  const qsizetype column = table.header.indexOf(kPictureColumn);
  if (column < 0) return;
  for (CsvRow& row : table.rows) {
    std::optional<QString>& address = row[static_cast<size_t>(column)];
    if (!address || fromOrigin.isEmpty() || !address->startsWith(fromOrigin + QLatin1Char('/'))) {
      continue;
    }
    address = toOrigin + address->mid(fromOrigin.size());
    pictures.append(CataloguePicture{
        QUrl(*address).path(), tableName, ValueOf(table, row, {QStringLiteral("品牌")}),
        ValueOf(table, row, {QStringLiteral("型号"), QStringLiteral("机型")})});
  }
}

}  // namespace

CatalogueResult PrepareCatalogue(const QString& csvDir, const QString& fromOrigin,
                                 const QString& toOrigin, const QString& outDir) {
  const QFileInfoList files =
      QDir(csvDir).entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
  // Checked before the output folder is erased, so a wrong or empty source folder leaves the
  // earlier copy in place.
  if (files.isEmpty()) return {std::nullopt, QStringLiteral("%1: no CSV files").arg(csvDir)};
  // A table dropped from the source must not linger in the published copy.
  QDir(outDir).removeRecursively();
  if (!QDir().mkpath(outDir)) return {std::nullopt, QStringLiteral("cannot create %1").arg(outDir)};
  Catalogue catalogue;
  catalogue.publishedDir = outDir;
  for (const QFileInfo& info : files) {
    QFile in(info.filePath());
    if (!in.open(QIODevice::ReadOnly)) {
      return {std::nullopt, QStringLiteral("%1: %2").arg(info.filePath(), in.errorString())};
    }
    std::variant<CsvTable, QString> parsed = ParseCsv(in.readAll());
    if (const QString* problem = std::get_if<QString>(&parsed)) {
      return {std::nullopt, QStringLiteral("%1: %2").arg(info.filePath(), *problem)};
    }
    CsvTable* table = &std::get<CsvTable>(parsed);
    const QString tableName = info.completeBaseName();
    // Without this table, or when it has no rows, the version stays empty and the run goes on.
    if (tableName == kVersionTable && !table->rows.empty()) {
      catalogue.version = ValueOf(*table, table->rows.front(), {kVersionColumn});
    }
    RewritePictures(*table, tableName, fromOrigin, toOrigin, catalogue.pictures);
    QSaveFile out(QDir(outDir).filePath(info.fileName()));
    if (!out.open(QIODevice::WriteOnly) || out.write(FormatCsv(*table)) < 0 || !out.commit()) {
      return {std::nullopt, QStringLiteral("%1: %2").arg(out.fileName(), out.errorString())};
    }
  }
  return {catalogue, {}};
}

}  // namespace tarvelo::admin::server
