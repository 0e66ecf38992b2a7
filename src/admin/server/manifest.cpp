/*
 * Joins the build, database address, database version and program address, in that fixed order,
 * into one GBK text.
 */
#include "admin/server/manifest.h"

#include "base/gbk.h"

#include <QStringList>

namespace tarvelo::admin::server {

QByteArray FormatManifest(const ManifestFields& fields) {
  const QStringList pieces{fields.latestBuild, fields.dbUrl, fields.latestDbVersion,
                           fields.programUrl};
  return EncodeGbk(pieces.join(QString::fromUtf8(kManifestSeparator))).bytes;
}

}  // namespace tarvelo::admin::server
