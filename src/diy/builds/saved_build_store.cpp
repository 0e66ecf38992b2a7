/*
 * Keeps named builds in a SQLite file, one builds record with its build_rows for each. The
 * constructor opens and checks the file, and sets database_ only when all of that has worked; the
 * other public methods return early on a store that is not open. save() replaces a build of the
 * same name within one transaction, and list() reads the builds back, newest first. fail() puts
 * the connection's message into error_.
 */
#include "diy/builds/saved_build_store.h"

#include "catalogue/sqlite_sql.h"
#include "history/history_sql.h"

#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace tarvelo {

namespace {

constexpr char kFileName[] = "saved_builds.sqlite";

// A build's rows are keyed by the row's key (主板, cpu, ...), which names its controls and does
// not move when rows are added.
constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS builds(
  id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, platform TEXT NOT NULL,
  saved TEXT NOT NULL, total TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS build_rows(
  build INTEGER NOT NULL REFERENCES builds(id) ON DELETE CASCADE, row TEXT NOT NULL,
  brand TEXT NOT NULL, model TEXT NOT NULL, quantity TEXT NOT NULL,
  PRIMARY KEY(build, row)) WITHOUT ROWID;
)sql";

// SQLite opens any file; only reading it shows whether it is a database, and whole.
bool PassesQuickCheck(sqlite3* database) {
  const SqliteStatement check = PrepareSql(database, QStringLiteral("PRAGMA quick_check"));
  // A sound file gives a single row reading "ok"; otherwise the rows describe problems, so the
  // first row decides.
  return check != nullptr && sqlite3_step(check.get()) == SQLITE_ROW &&
         ColumnText(check.get(), 0) == QLatin1String("ok");
}

std::optional<std::size_t> RowIndexOfKey(const QString& key) {
  for (std::size_t i = 0; i < kDiyRowCount; ++i) {
    if (key == QString::fromUtf8(kDiyRows[i].key)) return i;
  }
  return std::nullopt;
}

// Runs a statement that returns no rows, with text values bound in order.
bool Run(sqlite3* database, const QString& sql, const QStringList& values) {
  const SqliteStatement statement = PrepareSql(database, sql);
  if (statement == nullptr) return false;
  // SQL parameters count from 1, the list from 0.
  for (int i = 0; i < values.size(); ++i) BindText(statement.get(), i + 1, values[i]);
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace

QString SavedBuildsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QLatin1String(kFileName));
}

SavedBuildStore::SavedBuildStore(const QString& path) : path_(path) {
  // Held in a local until every step has passed, so a failure leaves database_ unset.
  SqliteDatabase database = OpenOwnerOnlyDatabase(path, error_);
  if (database == nullptr) return;
  // The schema is written only into a file that reads as a whole database.
  if (!ExecuteSql(database.get(), "PRAGMA foreign_keys=ON;") || !PassesQuickCheck(database.get()) ||
      !ExecuteSql(database.get(), kSchema)) {
    // The message belongs to the connection, so it is copied while the connection is still open.
    const QString reason = QString::fromUtf8(sqlite3_errmsg(database.get()));
    error_ = QStringLiteral("%1: %2").arg(path, reason);
    return;
  }
  database_ = std::move(database);
}

// Always returns false, so callers can report and return in one expression.
bool SavedBuildStore::fail() {
  error_ = QStringLiteral("%1: %2").arg(path_, QString::fromUtf8(sqlite3_errmsg(database_.get())));
  return false;
}

std::vector<SavedBuild> SavedBuildStore::list() {
  std::vector<SavedBuild> builds;
  if (!isOpen()) return builds;
  // The times are stored as UTC text in one ISO form, so sorting the text sorts by time; the id
  // decides between builds saved in the same second.
  const SqliteStatement heads = PrepareSql(
      database_.get(), QStringLiteral("SELECT id, name, platform, saved, total FROM builds "
                                      "ORDER BY saved DESC, id DESC"));
  // Prepared once and run again for each build with another id.
  const SqliteStatement rows = PrepareSql(
      database_.get(),
      QStringLiteral("SELECT row, brand, model, quantity FROM build_rows WHERE build = ?"));
  if (heads == nullptr || rows == nullptr) {
    fail();
    return {};
  }
  while (sqlite3_step(heads.get()) == SQLITE_ROW) {
    SavedBuild saved;
    saved.name = ColumnText(heads.get(), 1);
    saved.build.platform = ColumnText(heads.get(), 2);
    saved.saved = QDateTime::fromString(ColumnText(heads.get(), 3), Qt::ISODate);
    saved.build.total = ColumnText(heads.get(), 4);
    // SQLite refuses to bind to a statement that has been stepped and not reset, so this must
    // precede the bind.
    sqlite3_reset(rows.get());
    sqlite3_bind_int64(rows.get(), 1, sqlite3_column_int64(heads.get(), 0));
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
      // A row this program does not know is left out.
      if (const auto index = RowIndexOfKey(ColumnText(rows.get(), 0))) {
        saved.build.rows[*index] = {ColumnText(rows.get(), 1), ColumnText(rows.get(), 2),
                                    ColumnText(rows.get(), 3)};
      }
    }
    builds.push_back(std::move(saved));
  }
  return builds;
}

bool SavedBuildStore::contains(const QString& name) {
  if (!isOpen()) return false;
  const SqliteStatement find =
      PrepareSql(database_.get(), QStringLiteral("SELECT 1 FROM builds WHERE name = ?"));
  if (find == nullptr) return fail();
  BindText(find.get(), 1, name);
  return sqlite3_step(find.get()) == SQLITE_ROW;
}

bool SavedBuildStore::save(const SavedBuild& saved) {
  if (!isOpen()) return false;
  sqlite3* database = database_.get();
  // Takes the write lock at once, so a database locked by another writer fails here, before
  // anything is deleted.
  if (!ExecuteSql(database, "BEGIN IMMEDIATE;")) return fail();
  // Names are unique, so the old build goes first and its rows follow by cascade. The && skips the
  // insert if the delete fails.
  bool written =
      Run(database, QStringLiteral("DELETE FROM builds WHERE name = ?"), {saved.name}) &&
      Run(database,
          QStringLiteral("INSERT INTO builds(name, platform, saved, total) VALUES(?, ?, ?, ?)"),
          {saved.name, saved.build.platform, saved.saved.toUTC().toString(Qt::ISODate),
           saved.build.total});
  // The id of the builds record just inserted. After a failed insert it would be a stale one, but
  // then written is false and the loop does not run.
  const QString id = QString::number(sqlite3_last_insert_rowid(database));
  for (std::size_t i = 0; written && i < kDiyRowCount; ++i) {
    const DiyBuildRow& row = saved.build.rows[i];
    written = Run(database,
                  QStringLiteral("INSERT INTO build_rows(build, row, brand, model, quantity) "
                                 "VALUES(?, ?, ?, ?, ?)"),
                  {id, QString::fromUtf8(kDiyRows[i].key), row.brand, row.model, row.quantity});
  }
  if (written && ExecuteSql(database, "COMMIT;")) return true;
  // Comes before the rollback, which would replace the connection's error message with its own
  // result.
  fail();
  ExecuteSql(database, "ROLLBACK;");
  return false;
}

bool SavedBuildStore::remove(const QString& name) {
  if (!isOpen()) return false;
  // The build's rows go with it through ON DELETE CASCADE, which SQLite honours only because the
  // constructor turned foreign_keys on for this connection.
  return Run(database_.get(), QStringLiteral("DELETE FROM builds WHERE name = ?"), {name}) ||
         fail();
}

}  // namespace tarvelo
