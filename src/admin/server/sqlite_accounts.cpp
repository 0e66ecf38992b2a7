/*
 * Keeps the accounts in one SQLite table, reached through several connections with fixed roles.
 * find(), forEach() and count() each take a reader from the pool; the single-row writes all go
 * through change(), and import() runs its own transaction, both holding writing_ because they
 * share the one writer connection. After each successful commit the checkpointer is told, as the
 * writer's own checkpoints are switched off. open() has to set up the writer first, since that
 * puts the file in WAL mode and creates the table the others rely on.
 */
#include "admin/server/sqlite_accounts.h"

#include <QFile>

#include <utility>

#include <sqlite3.h>

#include "platform/owner_only_file.h"

namespace tarvelo::admin::server {
namespace {

// A writer waits this long for another process's write (tarvelo-admin accounts) to commit.
constexpr int kBusyTimeoutMs = 5000;

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " name TEXT PRIMARY KEY NOT NULL, password_hash TEXT NOT NULL, level TEXT NOT NULL,"
    " qq TEXT NOT NULL, telephone TEXT NOT NULL, address TEXT NOT NULL,"
    " registered TEXT NOT NULL) WITHOUT ROWID";
// This order is shared by record(), which reads by column number, and Values(), which binds by
// position; a change here has to be made in both, and in the number of placeholders in
// InsertStatement().
constexpr char kColumns[] = "name, password_hash, level, qq, telephone, address, registered";

// SQLite keeps only the latest error of a connection, so this has to be read before another call
// is made on it.
QString Reason(sqlite3* db) {
  return QString::fromUtf8(sqlite3_errmsg(db));
}

// A prepared statement with its values bound as UTF-8 text.
class Statement {
 public:
  // A failed prepare is not reported here: the null statement makes bind() return false and step()
  // return SQLITE_ERROR, and error() then gives the reason.
  Statement(sqlite3* db, const QByteArray& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
      statement_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds the values in order to the placeholders, which SQLite counts from 1. The reset lets
  // import() run one prepared statement for many rows.
  bool bind(const QList<QByteArray>& values) {
    if (!statement_) return false;
    sqlite3_reset(statement_);
    for (int i = 0; i < values.size(); ++i) {
      // SQLITE_TRANSIENT makes SQLite copy the bytes; find() passes a temporary list that is gone
      // before step(). constData() is not null even for an empty value, so that is stored as empty
      // text and not as NULL, which the NOT NULL columns would refuse.
      if (sqlite3_bind_text(statement_, i + 1, values[i].constData(), int(values[i].size()),
                            SQLITE_TRANSIENT) != SQLITE_OK) {
        return false;
      }
    }
    return true;
  }
  // SQLITE_ROW, SQLITE_DONE or an error.
  int step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
  QString text(int column) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                             sqlite3_column_bytes(statement_, column));
  }
  AccountRecord record() const {
    return {text(0), text(1).toLatin1(), text(2), text(3), text(4), text(5), text(6)};
  }
  qint64 number(int column) const { return sqlite3_column_int64(statement_, column); }
  QString error() const { return Reason(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

bool Execute(sqlite3* db, const char* sql, QString& error) {
  char* message = nullptr;
  // sqlite3_exec runs the statements of a text separated by semicolons and stops at the first that
  // fails. The message is allocated by SQLite and has to be freed with sqlite3_free, which accepts
  // null.
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? QString::fromUtf8(message) : Reason(db);
  sqlite3_free(message);
  return false;
}

QList<QByteArray> Values(const AccountRecord& a) {
  return {a.name.toUtf8(),      a.passwordHash,     a.level.toUtf8(),     a.qq.toUtf8(),
          a.telephone.toUtf8(), a.address.toUtf8(), a.registered.toUtf8()};
}

// A name already present is no error: the statement ends with SQLITE_DONE and zero changed rows,
// which insert() reports as NameTaken and import() does not count.
QByteArray InsertStatement() {
  return QByteArrayLiteral("INSERT INTO accounts (") + kColumns +
         ") VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (name) DO NOTHING";
}

}  // namespace

SqliteAccounts::Connection::~Connection() {
  // Does nothing for a null handle, as is left behind when open() passes the handle on to the
  // checkpointer.
  sqlite3_close_v2(db);
}

SqliteAccounts::SqliteAccounts(QString path)
    : path_(std::move(path)),
      readers_([this](QString& error) { return connect(Role::Reader, error); }) {}

SqliteAccounts::~SqliteAccounts() = default;

std::unique_ptr<SqliteAccounts> SqliteAccounts::open(const QString& path, QString& error) {
  // Made owner-only before SQLite opens it; its log files take the file's mode.
  if (!QFile::exists(path) && !CreateOwnerOnlyFile(path, {}, error)) return nullptr;
  std::unique_ptr<SqliteAccounts> accounts(new SqliteAccounts(path));
  accounts->writer_ = accounts->connect(Role::Writer, error);
  if (!accounts->writer_) return nullptr;
  std::unique_ptr<Connection> checkpointing = accounts->connect(Role::Checkpointer, error);
  if (!checkpointing) return nullptr;
  // The exchange leaves null in the Connection, so that its destructor does not close the handle
  // the checkpointer now owns.
  accounts->checkpointer_ =
      std::make_unique<SqliteCheckpointer>(std::exchange(checkpointing->db, nullptr));
  return accounts;
}

std::unique_ptr<SqliteAccounts::Connection> SqliteAccounts::connect(Role role,
                                                                    QString& error) const {
  auto connection = std::make_unique<Connection>();
  // Without SQLITE_OPEN_CREATE a missing file is an error, so open() creates it beforehand.
  // NOMUTEX drops SQLite's own locking: a connection may be used by only one thread at a time,
  // which writing_ ensures for the writer.
  const int opened = sqlite3_open_v2(path_.toUtf8().constData(), &connection->db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  QString reason;
  if (opened == SQLITE_OK) {
    sqlite3_busy_timeout(connection->db, kBusyTimeoutMs);
    // The log mode is kept in the file: set once by the writer, the others find it there. The
    // writer leaves checkpoints to the checkpointer.
    const char* const setUp =
        role == Role::Writer   ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                                 " PRAGMA wal_autocheckpoint = 0"
        : role == Role::Reader ? "PRAGMA query_only = ON"
                               // Reads the file, so as to find it in WAL mode.
                               : "PRAGMA journal_mode";
    const bool ready = Execute(connection->db, setUp, reason) &&
                       (role != Role::Writer || Execute(connection->db, kSchema, reason));
    if (ready) return connection;
  } else {
    // A failed open usually still yields a handle that holds the reason and has to be closed,
    // which Connection does; it is null only if SQLite could not allocate one.
    reason = connection->db ? Reason(connection->db) : QString::fromUtf8(sqlite3_errstr(opened));
  }
  error = QStringLiteral("%1: %2").arg(path_, reason);
  return nullptr;
}

// Returns nullopt both for an unknown name and for a failure; only a failure sets the error, so
// the caller should pass in an empty one to tell them apart.
std::optional<AccountRecord> SqliteAccounts::find(const QString& name, QString& error) {
  // Declared before the statement, so that the statement is finalized before the connection is
  // given up.
  const auto reader = readers_.take(error);
  if (!reader) return std::nullopt;
  Statement select(reader->db,
                   QByteArrayLiteral("SELECT ") + kColumns + " FROM accounts WHERE name = ?");
  if (!select.bind({name.toUtf8()})) {
    error = select.error();
    return std::nullopt;
  }
  switch (select.step()) {
    case SQLITE_ROW:
      return select.record();
    case SQLITE_DONE:
      return std::nullopt;
    default:
      error = select.error();
      return std::nullopt;
  }
}

AccountWrite SqliteAccounts::change(const char* sql, const QList<QByteArray>& values,
                                    AccountWrite::Outcome none) {
  // Held until the count of changed rows is read, because sqlite3_changes() speaks of the
  // connection's latest write, whichever thread made it.
  std::lock_guard lock(writing_);
  Statement statement(writer_->db, sql);
  if (!statement.bind(values) || statement.step() != SQLITE_DONE) {
    return {AccountWrite::Outcome::Failed, QStringLiteral("%1: %2").arg(path_, statement.error())};
  }
  checkpointer_->written();
  return {sqlite3_changes(writer_->db) > 0 ? AccountWrite::Outcome::Done : none, {}};
}

AccountWrite SqliteAccounts::insert(const AccountRecord& account) {
  return change(InsertStatement().constData(), Values(account), AccountWrite::Outcome::NameTaken);
}

// Replaces the hash only if it is still the one the caller read. If old is H1 but the row has
// meanwhile been set to H2, no row matches, H2 stays and the result is NoSuchAccount.
AccountWrite SqliteAccounts::replaceHash(const QString& name, const QByteArray& old,
                                         const QByteArray& hash) {
  return change("UPDATE accounts SET password_hash = ? WHERE name = ? AND password_hash = ?",
                {hash, name.toUtf8(), old}, AccountWrite::Outcome::NoSuchAccount);
}

AccountWrite SqliteAccounts::setHash(const QString& name, const QByteArray& hash) {
  return change("UPDATE accounts SET password_hash = ? WHERE name = ?", {hash, name.toUtf8()},
                AccountWrite::Outcome::NoSuchAccount);
}

AccountWrite SqliteAccounts::setLevel(const QString& name, const QString& level) {
  return change("UPDATE accounts SET level = ? WHERE name = ?", {level.toUtf8(), name.toUtf8()},
                AccountWrite::Outcome::NoSuchAccount);
}

AccountWrite SqliteAccounts::remove(const QString& name) {
  return change("DELETE FROM accounts WHERE name = ?", {name.toUtf8()},
                AccountWrite::Outcome::NoSuchAccount);
}

bool SqliteAccounts::forEach(const std::function<void(const AccountRecord&)>& visit,
                             QString& error) {
  const auto reader = readers_.take(error);
  if (!reader) return false;
  Statement select(reader->db,
                   QByteArrayLiteral("SELECT ") + kColumns + " FROM accounts ORDER BY name");
  // Starts as an error so that a failed bind, which skips the loop, ends in the error path below.
  // The rows visited come from one snapshot, even if a write commits meanwhile.
  int step = SQLITE_ERROR;
  if (select.bind({})) {
    while ((step = select.step()) == SQLITE_ROW) visit(select.record());
  }
  if (step == SQLITE_DONE) return true;
  error = QStringLiteral("%1: %2").arg(path_, select.error());
  return false;
}

// Returns -1 on failure and drops the error text, so 0 always means an empty table.
qsizetype SqliteAccounts::count() {
  QString error;
  const auto reader = readers_.take(error);
  if (!reader) return -1;
  Statement select(reader->db, "SELECT count(*) FROM accounts");
  return select.bind({}) && select.step() == SQLITE_ROW ? select.number(0) : -1;
}

// Adds all accounts in one transaction or, on a failure, none. Names already present keep their
// row and are not counted: three accounts of which one exists give 1 + 0 + 1 = 2.
std::optional<qsizetype> SqliteAccounts::import(const QList<AccountRecord>& accounts,
                                                QString& error) {
  std::lock_guard lock(writing_);
  sqlite3* db = writer_->db;
  // IMMEDIATE takes the write lock at the start, so a wait for another process happens here and
  // not in the middle of the rows.
  if (!Execute(db, "BEGIN IMMEDIATE", error)) {
    error = QStringLiteral("%1: %2").arg(path_, error);
    return std::nullopt;
  }
  qsizetype added = 0;
  {
    Statement insert(db, InsertStatement());
    for (const AccountRecord& account : accounts) {
      if (!insert.bind(Values(account)) || insert.step() != SQLITE_DONE) {
        error = QStringLiteral("%1: account %2: %3").arg(path_, account.name, insert.error());
        Execute(db, "ROLLBACK", error);
        return std::nullopt;
      }
      added += sqlite3_changes(db);
    }
  }
  if (!Execute(db, "COMMIT", error)) {
    error = QStringLiteral("%1: %2").arg(path_, error);
    // A failed COMMIT can leave the transaction open, and the next BEGIN on this connection would
    // then fail.
    Execute(db, "ROLLBACK", error);
    return std::nullopt;
  }
  checkpointer_->written();
  return added;
}

}  // namespace tarvelo::admin::server
