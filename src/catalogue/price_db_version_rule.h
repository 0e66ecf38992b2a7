#pragma once

#include <QString>

#include <optional>

namespace tarvelo {

// Why a fresh copy of the price database is downloaded.
enum class PriceDbDownloadReason {
  kOlder,    // the local copy's version is below the announced one
  kMissing,  // no file, or no version could be read from it
};

// Whether the local copy must be replaced. `priceDbVersion` is the version read from the local
// file, nothing when there is no file; `latestDbVersion` is the announced version, empty when the
// manifest could not be read. Both are read as numbers (a text without a leading number is 0), so
// an announced version that is missing never replaces a copy that has a version.
std::optional<PriceDbDownloadReason> PriceDbDownloadNeeded(
    const std::optional<QString>& priceDbVersion, const QString& latestDbVersion);

}  // namespace tarvelo
