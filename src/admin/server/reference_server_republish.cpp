// The "republish" control command: a new price list published while the server runs, as a
// retailer does each day, so that clients find the newer version at their next login.
#include "admin/server/publication.h"
#include "admin/server/reference_server.h"

#include <QDir>
#include <QFileInfo>

namespace tarvelo::admin::server {

QJsonObject ReferenceServer::republish(const QJsonObject& request) {
  ServeOptions options = options_;
  options.catalogueDir = request.value("catalogue").toString();
  if (options.catalogueDir.isEmpty() || !QFileInfo(options.catalogueDir).isDir()) {
    return QJsonObject{{"ok", false},
                       {"message", QStringLiteral("%1 is no folder").arg(options.catalogueDir)}};
  }
  // Built aside while the previous publication is still served, then swapped in whole.
  WebContent fresh;
  QString error;
  if (!Publish(options, config_, baseUrl_, signingKey_, fresh, error) ||
      (!options.publishDir.isEmpty() && !fresh.exportTo(options.publishDir, error))) {
    return QJsonObject{{"ok", false}, {"message", error}};
  }
  content_.replaceWith(std::move(fresh));
  options_.catalogueDir = options.catalogueDir;
  return QJsonObject{
      {"ok", true},
      {"message", QStringLiteral("the catalogue of %1 is published").arg(options.catalogueDir)}};
}

}  // namespace tarvelo::admin::server
