/*
 * Turns a price database file into an open SQLite handle. OpenConnection drops the old connection
 * and checks the file and its password, so that a file failing there costs no conversion. It then
 * either converts into a temporary folder or tries a kept copy first and converts when that is
 * absent or will not open. Each route ends in OpenConvertedCopy, whose handle and table names
 * become the state of the connection. A failure on the way is stored in openFailure_ as well as
 * returned.
 */
#include "catalogue/price_db_connection.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "catalogue/price_db_converted_copy.h"
#include "catalogue/price_db_file_check.h"
#include "catalogue/price_db_kept_copy.h"

namespace tarvelo {
namespace {

// Converts into a private folder that goes with the call; the open copy outlives its name.
ConvertedCopy ConvertForThisOpen(const PriceDbConverter& converter, const QString& jetPath) {
  const QTemporaryDir folder;
  if (!folder.isValid())
    return ConvertedCopy::failed(QStringLiteral("no private folder for the conversion"),
                                 PriceDbOpenFailure::kCopyNotWritten);
  const QString copyPath = folder.filePath(QStringLiteral("converted.sqlite"));
  if (const PriceDbOpenResult converted = RunPriceDbConverter(converter, jetPath, copyPath);
      !converted) {
    return ConvertedCopy::failed(converted.message, converted.failure);
  }
  return OpenConvertedCopy(copyPath);
}

// Converts under a name of its own next to the file, then renames it into place, so that a
// half-written copy never carries the kept name.
ConvertedCopy ConvertAndKeep(const PriceDbConverter& converter, const QString& jetPath,
                             const QString& keptPath) {
  QTemporaryFile partial(keptPath + QStringLiteral(".XXXXXX.partial"));
  // When no file can be created beside the database, for example in a read-only folder, the open
  // still succeeds with a copy that is not kept.
  if (!partial.open()) return ConvertForThisOpen(converter, jetPath);
  partial.close();
  if (const PriceDbOpenResult converted =
          RunPriceDbConverter(converter, jetPath, partial.fileName());
      !converted) {
    return ConvertedCopy::failed(converted.message, converted.failure);
  }
  // A copy that would not open may still hold the kept name, and QFile's rename refuses an
  // existing target.
  QFile::remove(keptPath);
  // Without the rename the copy serves this open only: auto-remove is still on and deletes its
  // name on return.
  if (!partial.rename(keptPath)) return OpenConvertedCopy(partial.fileName());
  // After the rename the temporary file object stands for the kept path, so auto-remove would
  // delete the copy just put there.
  partial.setAutoRemove(false);
  RemoveOtherKeptCopies(jetPath, keptPath);
  return OpenConvertedCopy(keptPath);
}

ConvertedCopy OpenKeptOrConvert(const PriceDbConverter& converter, const QString& jetPath) {
  const std::optional<QString> keptPath = KeptCopyPath(jetPath);
  if (!keptPath) return ConvertedCopy::failed(QStringLiteral("the file cannot be read"));
  if (QFileInfo::exists(*keptPath)) {
    // A kept copy that does not open is no error for the caller; it is converted afresh.
    ConvertedCopy kept = OpenConvertedCopy(*keptPath);
    if (kept.database) return kept;
  }
  return ConvertAndKeep(converter, jetPath, *keptPath);
}

}  // namespace

PriceDbConnection::PriceDbConnection(PriceDbOpenOptions options) : options_(std::move(options)) {}

PriceDbOpenResult PriceDbConnection::OpenConnection(const QString& path, const QString& password) {
  CloseConnection();
  const PriceDbFileCheck check = CheckPriceDbFile(path, password);
  if (!check.result) return openFailure_ = check.result;
  ConvertedCopy copy = options_.keepConvertedCopy ? OpenKeptOrConvert(options_.converter, path)
                                                  : ConvertForThisOpen(options_.converter, path);
  if (!copy.database) return openFailure_ = copy.error;
  // Members are filled only after every step has succeeded, so a failed open leaves the closed
  // state: null handle, version 0, no tables.
  database_ = std::move(copy.database);
  jetVersion_ = check.jetVersion;
  tableNames_ = copy.tableNames;
  return {};
}

void PriceDbConnection::CloseConnection() {
  database_.reset();
  openFailure_ = {};
  jetVersion_ = 0;
  tableNames_.clear();
}

}  // namespace tarvelo
