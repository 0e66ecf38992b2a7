#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tarvelo::admin::server {

// A product picture that the catalogue's 图片地址 values point to on this web host.
struct CataloguePicture {
  QString path;   // the URL path, e.g. /pcdiy/pic/xianka/x.jpg
  QString table;  // the table the address stands in, which tells the product kind
  QString brand;
  QString model;
};

struct Catalogue {
  QString version;  // vemtudat.数据库 of the first row
  QList<CataloguePicture> pictures;
  QString publishedDir;  // the copy of the CSV folder with addresses pointing at this host
};

struct CatalogueResult {
  std::optional<Catalogue> catalogue;
  QString error;
};

// Reads every TABLE.csv of `csvDir` and writes a copy into `outDir` in which each picture address
// that begins with `fromOrigin` (such as http://localhost:8080) begins with `toOrigin` instead,
// so that the published database points at the host that serves it.
CatalogueResult PrepareCatalogue(const QString& csvDir, const QString& fromOrigin,
                                 const QString& toOrigin, const QString& outDir);

}  // namespace tarvelo::admin::server
