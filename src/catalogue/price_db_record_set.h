#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

#include "catalogue/price_db_result.h"

namespace tarvelo {

class PriceDbConnection;

// Ends a statement whose rows must come in the order the file stores them. The converted copy
// numbers its rows in that order; without this, SQLite may walk an index of the columns read
// and hand the rows back sorted.
inline constexpr char kInStoredOrder[] = "order by rowid";

// The record set shared by every catalogue window: a static cursor over the rows of the last
// query. Every query replaces the previous result.
//
// Position: rows 0..n-1, and n is "past the end". Moving from the last row onto the end
// succeeds; only a move from past the end fails.
class PriceDbRecordSet {
 public:
  // Shows the description of a failed open of a table or query to the user: its cause in Chinese,
  // then the technical detail (price_db_error_text.h).
  using ErrorReporter = std::function<void(const QString& description)>;

  explicit PriceDbRecordSet(ErrorReporter reportError = {});

  // Binds the record set to `connection`, which must outlive it. False when it is not open.
  bool AttachRecordSet(const PriceDbConnection& connection);

  // The whole table in stored order.
  bool OpenTable(const QString& table);
  // "select * from <table> where <condition>", in stored order; each ? in the condition takes the
  // next of `values`, bound as a parameter (never spliced into the statement).
  bool Select(const QString& table, const QString& condition, const QStringList& values = {});
  // A complete statement, with ? markers for `values` as in Select. Its rows come in the order
  // it asks for (kInStoredOrder).
  bool SelectSql(const QString& statement, const QStringList& values = {});

  bool MoveFirst();
  bool MoveNext();
  // The current row's value of `column` (case-insensitive name). Past the end, without an open
  // result or for an unknown column: false, and `text` is emptied.
  bool ReadText(const QString& column, QString& text) const;
  // From the current row on, the first row whose `column` equals `value` as the engine compares
  // text (case-insensitive); it becomes current. Otherwise the cursor goes past the end.
  bool FindFirst(const QString& column, const QString& value);
  void CloseRecordSet();

  bool isOpen() const { return open_; }
  QStringList fieldNames() const { return result_.fieldNames; }
  qsizetype rowCount() const { return result_.rowCount; }
  // The rows of the open result; empty when none is open.
  const PriceDbResult& result() const { return result_; }

 private:
  bool open(const QString& statement, const QStringList& values);
  bool fail(const QString& description);

  ErrorReporter reportError_;
  const PriceDbConnection* connection_ = nullptr;
  bool open_ = false;
  PriceDbResult result_;
  qsizetype position_ = 0;
};

}  // namespace tarvelo
