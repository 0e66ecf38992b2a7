/*
 * Runs each recording on a worker thread and returns its outcome as signals on the object's own
 * thread. recordOpened starts the worker; record compares and writes through a connection it opens
 * itself, then queues one callback that emits changed, if there is something to tell, ahead of
 * recordingEnded. The connection behind database() is not touched by the worker.
 */
#include "history/price_history.h"

#include <QDateTime>
#include <QFileInfo>

#include "catalogue/price_db_converted_copy.h"
#include "catalogue/price_db_kept_copy.h"
#include "history/price_history_file.h"
#include "history/price_recording.h"

namespace tarvelo {

PriceHistory::PriceHistory(QString historyPath, QObject* parent)
    : QObject(parent), path_(std::move(historyPath)) {}

PriceHistory::~PriceHistory() {
  // Destroying a joinable std::thread ends the program, and record still reads path_ through this.
  if (worker_.joinable()) worker_.join();
}

sqlite3* PriceHistory::database() {
  if (!databaseTried_) {
    // Set before the attempt, so a failed open is not repeated: later calls return null at once.
    databaseTried_ = true;
    QString error;
    database_ = OpenPriceHistory(path_, error);
  }
  return database_.get();
}

void PriceHistory::recordOpened(const QString& jetPath, const QString& version) {
  if (version.isEmpty()) return;
  // Assigning over a joinable thread would also end the program, so a second call blocks until the
  // first recording is done.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread(&PriceHistory::record, this, jetPath, version);
}

void PriceHistory::record(const QString& jetPath, const QString& version) {
  PriceHistoryUpdate update{version, {}, 0, {}};
  bool changed = false;
  const std::optional<QString> keptPath = KeptCopyPath(jetPath);
  QString error;
  const SqliteDatabase history = OpenPriceHistory(path_, error);
  if (keptPath && QFileInfo::exists(*keptPath) && history) {
    const ConvertedCopy copy = OpenConvertedCopy(*keptPath);
    const std::optional<RecordedVersion> recorded =
        copy.database
            ? RecordPriceVersion(history.get(), version, ReadPricedRows(copy.database.get()),
                                 QDateTime::currentDateTimeUtc())
            : std::nullopt;
    // The very first version has nothing to compare with and so brings no changed signal.
    if (recorded && recorded->isNew && recorded->previous) {
      update.versionId = recorded->id;
      update.previousVersion = RecordedVersionText(history.get(), *recorded->previous);
      update.changes = ReadPriceChanges(history.get(), *recorded->previous, recorded->id);
      changed = true;
    }
  }
  QMetaObject::invokeMethod(
      this,
      [this, changed, update = std::move(update)] {
        if (changed) emit this->changed(update);
        emit recordingEnded();
      },
      Qt::QueuedConnection);
}

}  // namespace tarvelo
