#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "history/priced_rows.h"

namespace tarvelo {

// How many versions of the price database the history keeps; the oldest go first. Thirty
// refreshes cover a month of daily price lists.
inline constexpr int kKeptPriceVersions = 30;

struct RecordedVersion {
  qint64 id = 0;
  bool isNew = false;              // false: the version was recorded before, nothing changed
  std::optional<qint64> previous;  // the version recorded just before it, if any is kept
};

// Records the priced rows of `version` once: a version seen before is left as it was. Then
// prunes the history down to `kept` versions. Nothing when the history cannot be written.
std::optional<RecordedVersion> RecordPriceVersion(sqlite3* history, const QString& version,
                                                  const std::vector<PricedRow>& rows,
                                                  const QDateTime& at,
                                                  int kept = kKeptPriceVersions);

// The id of a recorded version, if it is kept, and the version text of a kept id.
std::optional<qint64> RecordedVersionId(sqlite3* history, const QString& version);
QString RecordedVersionText(sqlite3* history, qint64 id);

}  // namespace tarvelo
