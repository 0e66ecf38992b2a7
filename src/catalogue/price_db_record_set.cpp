/*
 * Runs a query, copies its whole result into memory and moves a cursor over that copy, so no
 * SQLite statement stays open between calls. AttachRecordSet must come first; the three public
 * openers then build their SQL and go through open. That drops the old result at once and installs
 * the new one only when the last row has been read without error, so a failure leaves the record
 * set closed. Moving, reading and searching afterwards touch only result_ and position_.
 */
#include "catalogue/price_db_record_set.h"

#include <sqlite3.h>

#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_error_text.h"
#include "catalogue/sqlite_handle.h"
#include "jet/jet_text_rules.h"
#include "jet/jet_value_text.h"

namespace tarvelo {
namespace {

// Appends a result cell as the text read gives it (see jet_value_text.h); Null is empty text.
void AppendCellText(sqlite3_stmt* statement, int column, QByteArray& cells) {
  // The type is asked before any value is read, because SQLite leaves it undefined once a read has
  // converted the cell.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      cells += QByteArray::number(sqlite3_column_int64(statement, column));
      return;
    case SQLITE_FLOAT:
      cells += JetDoubleText(sqlite3_column_double(statement, column)).toUtf8();
      return;
    case SQLITE_NULL:
      return;
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      cells +=
          JetBinaryText(QByteArrayView(bytes, sqlite3_column_bytes(statement, column))).toUtf8();
      return;
    }
    default: {
      // The text pointer is fetched before the byte count, the order SQLite asks for; the explicit
      // length keeps any zero byte inside the text.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      cells.append(text, sqlite3_column_bytes(statement, column));
    }
  }
}

}  // namespace

PriceDbRecordSet::PriceDbRecordSet(ErrorReporter reportError)
    : reportError_(std::move(reportError)) {}

bool PriceDbRecordSet::AttachRecordSet(const PriceDbConnection& connection) {
  connection_ = &connection;
  return connection.isOpen();
}

bool PriceDbRecordSet::OpenTable(const QString& table) {
  return open(QStringLiteral("select * from %1 %2").arg(table, QLatin1String(kInStoredOrder)), {});
}

bool PriceDbRecordSet::Select(const QString& table, const QString& condition,
                              const QStringList& values) {
  // All three texts go in with one arg call, so a "%1" inside the condition is not taken for a
  // placeholder. Table and condition become part of the SQL as they are.
  return open(QStringLiteral("select * from %1 where %2 %3")
                  .arg(table, condition, QLatin1String(kInStoredOrder)),
              values);
}

bool PriceDbRecordSet::SelectSql(const QString& statement, const QStringList& values) {
  return open(statement, values);
}

bool PriceDbRecordSet::open(const QString& statement, const QStringList& values) {
  CloseRecordSet();
  if (!connection_) return fail(PriceDbNotOpenText({}));
  sqlite3* database = connection_->database();
  if (!database) return fail(PriceDbNotOpenText(connection_->openFailure()));

  sqlite3_stmt* raw = nullptr;
  const QByteArray sql = statement.toUtf8();
  if (sqlite3_prepare_v2(database, sql.constData(), static_cast<int>(sql.size()), &raw, nullptr) !=
      SQLITE_OK) {
    return fail(PriceDbQueryFailureText(QString::fromUtf8(sqlite3_errmsg(database))));
  }
  SqliteStatement query(raw);
  // Blank or comment-only SQL compiles without an error but yields a null statement.
  if (!query) return fail(PriceDbQueryFailureText(QStringLiteral("the statement is empty")));
  // SQLite would read a parameter without a value as NULL and quietly match nothing, so a
  // differing count is refused.
  if (sqlite3_bind_parameter_count(query.get()) != values.size()) {
    return fail(PriceDbQueryFailureText(
        QStringLiteral("the statement has %1 parameter(s) but %2 value(s) were given")
            .arg(sqlite3_bind_parameter_count(query.get()))
            .arg(values.size())));
  }
  for (qsizetype i = 0; i < values.size(); ++i) {
    const QByteArray value = values[i].toUtf8();
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
    // because `value` dies at the end of each pass.
    sqlite3_bind_text(query.get(), static_cast<int>(i) + 1, value.constData(),
                      static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }

  const int columnCount = sqlite3_column_count(query.get());
  QStringList names;
  for (int i = 0; i < columnCount; ++i) {
    names.append(QString::fromUtf8(sqlite3_column_name(query.get(), i)));
  }
  // Every cell in one buffer: a result of thousands of rows is read without an allocation per cell.
  PriceDbResult result;
  result.fieldNames = names;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
    for (int i = 0; i < columnCount; ++i) {
      AppendCellText(query.get(), i, result.cellText);
      // Cells "ab", Null and "7" give the text "ab7" and the ends 2, 2, 3; the Null is the empty
      // span between 2 and 2.
      result.cellEnds.push_back(result.cellText.size());
    }
    ++result.rowCount;
  }
  // An error midway discards the rows read so far instead of presenting them as a complete result.
  if (rc != SQLITE_DONE) {
    return fail(PriceDbQueryFailureText(QString::fromUtf8(sqlite3_errmsg(database))));
  }

  result_ = std::move(result);
  position_ = 0;
  open_ = true;
  return true;
}

bool PriceDbRecordSet::fail(const QString& description) {
  if (reportError_) reportError_(description);
  return false;
}

bool PriceDbRecordSet::MoveFirst() {
  if (!open_ || result_.rowCount == 0) return false;
  position_ = 0;
  return true;
}

// True does not promise a row: with 2 rows the second call lands on 2, where ReadText fails.
bool PriceDbRecordSet::MoveNext() {
  if (!open_ || position_ >= result_.rowCount) return false;
  ++position_;
  return true;
}

bool PriceDbRecordSet::ReadText(const QString& column, QString& text) const {
  text.clear();
  const int index = result_.fieldIndex(column);
  // The range is checked here because PriceDbResult::cell indexes without a check.
  if (!open_ || position_ >= result_.rowCount || index < 0) return false;
  text = QString::fromUtf8(result_.cell(position_, index));
  return true;
}

bool PriceDbRecordSet::FindFirst(const QString& column, const QString& value) {
  const int index = result_.fieldIndex(column);
  if (!open_ || index < 0) return false;
  const QByteArray wanted = value.toUtf8();
  const std::string_view wantedView(wanted.constData(), static_cast<size_t>(wanted.size()));
  // The search includes the current row, so finding the next match takes a MoveNext first. An
  // unknown column has already returned above, leaving the cursor where it was.
  for (; position_ < result_.rowCount; ++position_) {
    const QByteArrayView text = result_.cell(position_, index);
    if (CompareJetText({text.data(), static_cast<size_t>(text.size())}, wantedView) == 0) {
      return true;
    }
  }
  return false;
}

void PriceDbRecordSet::CloseRecordSet() {
  open_ = false;
  result_ = {};
  position_ = 0;
}

}  // namespace tarvelo
