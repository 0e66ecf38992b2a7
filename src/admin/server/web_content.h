#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

namespace tarvelo::admin::server {

struct WebResource {
  QByteArray body;
  QByteArray contentType;
};

// What the web host serves: resources made at start (manifest, database, pictures) and the files
// of a folder. Filled before the web host starts and read afterwards from any thread; a new
// publication takes the place of the whole while it serves (`replaceWith`).
class WebContent {
 public:
  void add(const QString& path, WebResource resource);
  // Serves the files under `folder` at the same paths; only regular files inside it.
  void setFolder(const QString& folder);
  bool contains(const QString& path) const { return resources_.contains(path); }
  // Serves `other`'s resources and folder from now on, in one step for every reader.
  void replaceWith(WebContent&& other);

  // Nothing for unknown paths and for any path that could leave the folder.
  std::optional<WebResource> find(const QString& path) const;

  // Writes every resource as a file under `folder`, at its path, and copies the served folder's
  // files beside them: the publication as plain files for a web server in front. False with
  // the reason when a file cannot be written.
  bool exportTo(const QString& folder, QString& error) const;

  static QByteArray contentTypeFor(const QString& path);
  // The file of `folder` that the URL path names, or nothing when the path is not a plain
  // relative path to a regular file inside the folder (no "..", no links out of it).
  static std::optional<QString> fileInside(const QString& folder, const QString& path);

 private:
  QHash<QString, WebResource> resources_;
  QString folder_;
  // Held by the readers and by `replaceWith`; filling before the start needs none.
  mutable std::mutex mutex_;
};

}  // namespace tarvelo::admin::server
