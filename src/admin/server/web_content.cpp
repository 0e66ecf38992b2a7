/*
 * Serves web resources by path, from a table in memory first and then from an optional folder on
 * disk, and can write both out to another folder. A new set is built in a separate object with
 * add() and setFolder() and moved in by replaceWith() under the mutex that find() also takes.
 * Every path looked up on disk goes through fileInside(), for the export as well.
 */
#include "admin/server/web_content.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tarvelo::admin::server {
namespace {

struct ContentType {
  const char* extension;
  const char* type;
};

constexpr ContentType kContentTypes[] = {
    {".txt", "text/plain; charset=GBK"},  // the client decodes its texts as code page 936
    {".php", "text/html; charset=UTF-8"},
    {".html", "text/html; charset=UTF-8"},
    {".htm", "text/html; charset=UTF-8"},
    {".css", "text/css; charset=UTF-8"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".png", "image/png"},
    {".gif", "image/gif"},
    {".mdb", "application/x-msaccess"},
};

}  // namespace

// Takes no lock, so it is meant for filling an object that no other thread is using yet.
void WebContent::add(const QString& path, WebResource resource) {
  resources_.insert(path, std::move(resource));
}

void WebContent::setFolder(const QString& folder) {
  folder_ = folder;
}

void WebContent::replaceWith(WebContent&& other) {
  const std::lock_guard lock(mutex_);
  resources_ = std::move(other.resources_);
  folder_ = std::move(other.folder_);
}

std::optional<WebResource> WebContent::find(const QString& path) const {
  QString folder;
  {
    // The lock covers only the lookup and the copy of the folder name; reading a file from disk
    // does not hold up replaceWith() or other lookups.
    const std::lock_guard lock(mutex_);
    const auto it = resources_.constFind(path);
    if (it != resources_.cend()) return *it;
    folder = folder_;
  }
  if (folder.isEmpty()) return std::nullopt;
  const std::optional<QString> file = fileInside(folder, path);
  if (!file) return std::nullopt;
  QFile in(*file);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  return WebResource{in.readAll(), contentTypeFor(path)};
}

bool WebContent::exportTo(const QString& folder, QString& error) const {
  auto write = [&](const QString& path, const QByteArray& bytes) {
    // Drops the leading slash, as filePath() would return an absolute path unchanged: "/img/a.png"
    // becomes "img/a.png" below the folder.
    const QString target = QDir(folder).filePath(path.mid(1));
    QFile file(target);
    if (QDir().mkpath(QFileInfo(target).path()) && file.open(QIODevice::WriteOnly) &&
        file.write(bytes) == bytes.size() && file.flush()) {
      return true;
    }
    error = QStringLiteral("%1: %2").arg(target, file.errorString());
    return false;
  };
  if (!folder_.isEmpty()) {
    // Only what find() would serve: regular files inside the folder, no links out of it.
    QDirIterator it(folder_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = QLatin1Char('/') + QDir(folder_).relativeFilePath(it.next());
      // In find() the table wins over the folder, so this path is left to the loop over the table
      // below.
      if (resources_.contains(path)) continue;
      const std::optional<WebResource> file = find(path);
      if (file && !write(path, file->body)) return false;
    }
  }
  for (auto it = resources_.cbegin(); it != resources_.cend(); ++it) {
    if (!write(it.key(), it->body)) return false;
  }
  return true;
}

QByteArray WebContent::contentTypeFor(const QString& path) {
  for (const ContentType& entry : kContentTypes) {
    if (path.endsWith(QLatin1String(entry.extension), Qt::CaseInsensitive)) return entry.type;
  }
  return "application/octet-stream";
}

std::optional<QString> WebContent::fileInside(const QString& folder, const QString& path) {
  if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
      path.contains(QChar(u'\0'))) {
    return std::nullopt;
  }
  const QStringList segments = path.mid(1).split(QLatin1Char('/'));
  // An empty segment comes from a doubled or trailing slash, and from "/" alone, so a folder is
  // never named here.
  for (const QString& segment : segments) {
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")) {
      return std::nullopt;
    }
  }
  const QString root = QFileInfo(folder).canonicalFilePath();
  const QFileInfo file(QDir(folder).filePath(segments.join(QLatin1Char('/'))));
  const QString real = file.canonicalFilePath();  // empty when missing; resolves links
  // The slash after the root matters: with root "/srv/web", the file "/srv/web-old/a" would
  // otherwise pass as inside. Both sides are canonical, so a link is judged by its target.
  if (root.isEmpty() || real.isEmpty() || !real.startsWith(root + QLatin1Char('/')) ||
      !QFileInfo(real).isFile()) {
    return std::nullopt;
  }
  return real;
}

}  // namespace tarvelo::admin::server
