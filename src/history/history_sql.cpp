/*
 * Prepares the folder and the file with owner-only permissions first and lets SQLite open the
 * result last.
 */
#include "history/history_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/owner_only_file.h"

namespace tarvelo {

SqliteDatabase OpenOwnerOnlyDatabase(const QString& path, QString& error) {
  const QString folder = QFileInfo(path).absolutePath();
  // mkpath also succeeds for a folder that exists, so its permissions are set again at every
  // opening.
  if (!QDir().mkpath(folder) ||
      !QFile::setPermissions(
          folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
    error = QStringLiteral("%1: cannot create the folder").arg(folder);
    return nullptr;
  }
  // Created owner-only before SQLite sees it; SQLite gives its journal files the mode of the
  // database file.
  if (!QFile::exists(path) && !CreateOwnerOnlyFile(path, {}, error)) return nullptr;
  sqlite3* raw = nullptr;
  // Without SQLITE_OPEN_CREATE SQLite does not make a missing file itself, and NOFOLLOW refuses a
  // symbolic link.
  const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  // Owned before the check, because SQLite can hand out a handle that needs closing even when
  // opening fails.
  SqliteDatabase database(raw);
  if (opened != SQLITE_OK) {
    error = QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errstr(opened)));
    return nullptr;
  }
  return database;
}

}  // namespace tarvelo
