#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo::admin::server {

inline constexpr char kManifestPath[] = "/vemtusj.txt";
inline constexpr char kManifestSeparator[] = "#分割#";

struct ManifestFields {
  QString latestBuild;
  QString dbUrl;
  QString latestDbVersion;
  QString programUrl;
};

// The GBK text of the four fields joined by the separator. The client drops a trailing empty
// piece and then ignores a manifest of three pieces, so an empty program address would also hide
// the database: it is never left empty (see `programUrl` of the caller).
QByteArray FormatManifest(const ManifestFields& fields);

}  // namespace tarvelo::admin::server
