/*
 * Keeps the accounts in one PostgreSQL table through libpq. Single lookups and changes run on a
 * connection taken from connections_, while forEach and import each open one of their own. The
 * changes all go through change, which turns the number of affected rows into an outcome. Record
 * and Values translate between rows and AccountRecord, and rely on the column order of the
 * statements here. Error texts carry the address without its password.
 */
#include "admin/server/postgres_accounts.h"

#include <QUrl>

#include <libpq-fe.h>

#include <vector>

namespace tarvelo::admin::server {
namespace {

// IF NOT EXISTS lets open run this at every start.
constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " name text PRIMARY KEY, password_hash text NOT NULL, level text NOT NULL,"
    " qq text NOT NULL, telephone text NOT NULL, address text NOT NULL,"
    " registered text NOT NULL)";
// Record reads these columns by position, so a change of order must be made in both places.
constexpr char kSelect[] =
    "SELECT name, password_hash, level, qq, telephone, address, registered FROM accounts";
// The parameters follow the order of Values. A name already present gives zero changed rows
// instead of an error, which inside import would abort the whole transaction.
constexpr char kInsert[] =
    "INSERT INTO accounts (name, password_hash, level, qq, telephone, address, registered)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (name) DO NOTHING";
constexpr char kImportStatement[] = "import";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// libpq keeps the message of the latest operation on the connection, so read it before running
// anything else there. Trimming removes its trailing line break.
QString Reason(PGconn* db) {
  return QString::fromUtf8(PQerrorMessage(db)).trimmed();
}

// Values go as text parameters, never into the statement's text.
Result Run(PGconn* db, const char* sql, const QList<QByteArray>& values,
           const char* prepared = nullptr) {
  // The pointers borrow from `values`, which outlives the blocking call below. An empty QByteArray
  // still yields a pointer to an empty string, so it is sent as empty text and not as NULL.
  std::vector<const char*> pointers;
  for (const QByteArray& value : values) pointers.push_back(value.constData());
  const int count = int(pointers.size());
  // With a prepared name `sql` is not read and may be null. The final 0 asks for results as text.
  PGresult* result =
      prepared ? PQexecPrepared(db, prepared, count, pointers.data(), nullptr, nullptr, 0)
               : PQexecParams(db, sql, count, nullptr, pointers.data(), nullptr, nullptr, 0);
  return Result(result, &PQclear);
}

// Text parameters end at their first NUL: such a value would be cut short, not stored.
bool Storable(const QList<QByteArray>& values, QString& error) {
  for (const QByteArray& value : values) {
    if (value.contains('\0')) {
      error = QStringLiteral("%1 holds a NUL character, which PostgreSQL text cannot keep")
                  .arg(QString::fromUtf8(value));
      return false;
    }
  }
  return true;
}

// A null result, as when memory runs out, has the status PGRES_FATAL_ERROR and so counts as a
// failure.
bool Succeeded(const Result& result) {
  const ExecStatusType status = PQresultStatus(result.get());
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

qsizetype RowsChanged(const Result& result) {
  // libpq gives the count as text, and an empty text for statements without one, which converts to
  // 0.
  return QByteArray(PQcmdTuples(result.get())).toLongLong();
}

QString Text(const Result& result, int row, int column) {
  return QString::fromUtf8(PQgetvalue(result.get(), row, column),
                           PQgetlength(result.get(), row, column));
}

AccountRecord Record(const Result& result, int row) {
  return {Text(result, row, 0), Text(result, row, 1).toLatin1(),
          Text(result, row, 2), Text(result, row, 3),
          Text(result, row, 4), Text(result, row, 5),
          Text(result, row, 6)};
}

// The order is that of $1 to $7 in kInsert.
QList<QByteArray> Values(const AccountRecord& a) {
  return {a.name.toUtf8(),      a.passwordHash,     a.level.toUtf8(),     a.qq.toUtf8(),
          a.telephone.toUtf8(), a.address.toUtf8(), a.registered.toUtf8()};
}

}  // namespace

PostgresAccounts::Connection::~Connection() {
  // A connection that failed to open must be finished too; connect relies on this when it returns
  // nothing.
  PQfinish(db);
}

// The callback handed to connections_ captures `this`, so the object must stay at its address;
// open keeps it behind a pointer.
PostgresAccounts::PostgresAccounts(const QString& uri)
    : uri_(uri.toUtf8()),
      shownUri_(QUrl(uri).toString(QUrl::RemovePassword)),
      connections_([this](QString& error) { return connect(error); }) {}

std::unique_ptr<PostgresAccounts> PostgresAccounts::open(const QString& uri, QString& error) {
  std::unique_ptr<PostgresAccounts> accounts(new PostgresAccounts(uri));
  // Connecting here lets a wrong address or a stopped server show at the start and not at the
  // first request.
  const auto connection = accounts->connections_.take(error);
  if (!connection) return nullptr;
  const Result made = Run(connection->db, kSchema, {});
  if (!Succeeded(made)) {
    error = QStringLiteral("%1: %2").arg(accounts->shownUri_, Reason(connection->db));
    return nullptr;
  }
  return accounts;
}

std::unique_ptr<PostgresAccounts::Connection> PostgresAccounts::connect(QString& error) const {
  auto connection = std::make_unique<Connection>();
  connection->db = PQconnectdb(uri_.constData());
  // Notices ("relation already exists") are no business of the server's output.
  PQsetNoticeProcessor(
      connection->db, [](void*, const char*) {}, nullptr);
  // Every text here is converted as UTF-8, so the session must use it whatever the database's
  // default. PQsetClientEncoding returns 0 on success.
  if (PQstatus(connection->db) == CONNECTION_OK &&
      PQsetClientEncoding(connection->db, "UTF8") == 0) {
    return connection;
  }
  error = QStringLiteral("%1: %2").arg(shownUri_, Reason(connection->db));
  return nullptr;
}

// Returns nothing both for an unknown name and for a failure; only a failed statement or
// connection comes with a reason in `error`.
std::optional<AccountRecord> PostgresAccounts::find(const QString& name, QString& error) {
  if (name.contains(QChar(0))) return std::nullopt;  // no account can have such a name
  auto connection = connections_.take(error);
  if (!connection) return std::nullopt;
  const Result found =
      Run(connection->db, (QByteArray(kSelect) + " WHERE name = $1").constData(), {name.toUtf8()});
  if (!Succeeded(found)) {
    error = QStringLiteral("%1: %2").arg(shownUri_, Reason(connection->db));
    // A statement error leaves the connection usable, so it is discarded only when the link itself
    // is broken. The reason has been read by then.
    if (PQstatus(connection->db) != CONNECTION_OK) connection.discard();
    return std::nullopt;
  }
  if (PQntuples(found.get()) == 0) return std::nullopt;
  return Record(found, 0);
}

// Runs one statement that changes rows. What zero rows mean depends on the statement, so the
// caller passes that outcome as `none`: a taken name for an insert, a missing account for an
// update or delete.
AccountWrite PostgresAccounts::change(const char* sql, const QList<QByteArray>& values,
                                      AccountWrite::Outcome none) {
  QString error;
  if (!Storable(values, error)) return {AccountWrite::Outcome::Failed, error};
  auto connection = connections_.take(error);
  if (!connection) return {AccountWrite::Outcome::Failed, error};
  const Result changed = Run(connection->db, sql, values);
  if (!Succeeded(changed)) {
    error = QStringLiteral("%1: %2").arg(shownUri_, Reason(connection->db));
    if (PQstatus(connection->db) != CONNECTION_OK) connection.discard();
    return {AccountWrite::Outcome::Failed, error};
  }
  return {RowsChanged(changed) > 0 ? AccountWrite::Outcome::Done : none, {}};
}

AccountWrite PostgresAccounts::insert(const AccountRecord& account) {
  return change(kInsert, Values(account), AccountWrite::Outcome::NameTaken);
}

// Swaps the hash only while the stored one is still `old`, so a password changed in the meantime
// is not overwritten. That case also changes zero rows and reports NoSuchAccount, although the
// account exists.
AccountWrite PostgresAccounts::replaceHash(const QString& name, const QByteArray& old,
                                           const QByteArray& hash) {
  return change("UPDATE accounts SET password_hash = $1 WHERE name = $2 AND password_hash = $3",
                {hash, name.toUtf8(), old}, AccountWrite::Outcome::NoSuchAccount);
}

// Unlike replaceHash, this overwrites whatever hash is stored.
AccountWrite PostgresAccounts::setHash(const QString& name, const QByteArray& hash) {
  return change("UPDATE accounts SET password_hash = $1 WHERE name = $2", {hash, name.toUtf8()},
                AccountWrite::Outcome::NoSuchAccount);
}

AccountWrite PostgresAccounts::setLevel(const QString& name, const QString& level) {
  return change("UPDATE accounts SET level = $1 WHERE name = $2", {level.toUtf8(), name.toUtf8()},
                AccountWrite::Outcome::NoSuchAccount);
}

AccountWrite PostgresAccounts::remove(const QString& name) {
  return change("DELETE FROM accounts WHERE name = $1", {name.toUtf8()},
                AccountWrite::Outcome::NoSuchAccount);
}

// Visits the accounts in name order. A failure midway returns false, but the rows before it have
// already been visited.
bool PostgresAccounts::forEach(const std::function<void(const AccountRecord&)>& visit,
                               QString& error) {
  // A connection of its own, read row by row: a million accounts never sit in memory at once.
  const std::unique_ptr<Connection> connection = connect(error);
  if (!connection) return false;
  PGconn* db = connection->db;
  const QByteArray sql = QByteArray(kSelect) + " ORDER BY name";
  // Single-row mode has to be chosen right after sending the query, before the first result is
  // fetched.
  bool read = PQsendQuery(db, sql.constData()) == 1 && PQsetSingleRowMode(db) == 1;
  while (read) {
    const Result row(PQgetResult(db), &PQclear);
    if (!row) break;
    const ExecStatusType status = PQresultStatus(row.get());
    // Three accounts arrive as three single-row results, then an empty PGRES_TUPLES_OK, then a
    // null that ends the loop.
    if (status == PGRES_SINGLE_TUPLE) {
      visit(Record(row, 0));
    } else if (status != PGRES_TUPLES_OK) {
      read = false;
    }
  }
  if (!read) error = QStringLiteral("%1: %2").arg(shownUri_, Reason(db));
  return read;
}

// Gives -1 on failure, which an empty table's 0 cannot be confused with.
qsizetype PostgresAccounts::count() {
  QString error;
  auto connection = connections_.take(error);
  if (!connection) return -1;
  const Result counted = Run(connection->db, "SELECT count(*) FROM accounts", {});
  if (!Succeeded(counted)) return -1;
  return Text(counted, 0, 0).toLongLong();
}

// Adds all the accounts or none: an early return closes the connection before COMMIT, and the
// server rolls the transaction back.
std::optional<qsizetype> PostgresAccounts::import(const QList<AccountRecord>& accounts,
                                                  QString& error) {
  // A connection of its own: the prepared statement and the transaction end with it.
  const std::unique_ptr<Connection> connection = connect(error);
  if (!connection) return std::nullopt;
  PGconn* db = connection->db;
  const auto failed = [&](const QString& what) {
    error = QStringLiteral("%1: %2%3").arg(shownUri_, what, Reason(db));
    return std::nullopt;
  };
  if (!Succeeded(Run(db, "BEGIN", {}))) return failed({});
  // Prepared once, so the server need not parse the insert again for each account.
  if (!Succeeded(Result(PQprepare(db, kImportStatement, kInsert, 7, nullptr), &PQclear))) {
    return failed({});
  }
  qsizetype added = 0;
  for (const AccountRecord& account : accounts) {
    if (!Storable(Values(account), error)) return failed(QStringLiteral("account: ") + error);
    const Result inserted = Run(db, nullptr, Values(account), kImportStatement);
    if (!Succeeded(inserted)) {
      return failed(QStringLiteral("account %1: ").arg(account.name));
    }
    // Names already present add 0: ten accounts of which three exist give 7. Of two equal names in
    // the list, the first is kept.
    added += RowsChanged(inserted);
  }
  if (!Succeeded(Run(db, "COMMIT", {}))) return failed({});
  return added;
}

}  // namespace tarvelo::admin::server
