#pragma once

#include <QString>

#include <atomic>
#include <optional>

#include "catalogue/sqlite_handle.h"
#include "search/search_hit.h"
#include "search/search_query.h"

namespace tarvelo {

// The quick search's index of a price database: a SQLite file of the client's own beside the
// kept converted copy, named after it, so that a new copy gets a new index and an unchanged one
// keeps its index across runs. Its products table holds the searched tables' rows in catalogue
// order; an FTS5 trigram index over their folded brand and model finds substrings, Chinese too.
inline constexpr int kSearchIndexFormat = 1;

// keptCopyPath + ".search<format>".
QString SearchIndexPath(const QString& keptCopyPath);

// Removes the search indexes of `jetPath`'s earlier copies, all but `keep`.
void RemoveOtherSearchIndexes(const QString& jetPath, const QString& keep);

// Writes the index of `catalogue`, a converted copy, to `indexPath`: written beside it and put
// in place whole, so that a failure or a stop (`stop` set by another thread) leaves no index.
// A table or column the copy lacks is left out.
bool BuildSearchIndex(sqlite3* catalogue, const QString& indexPath,
                      const std::atomic<bool>* stop = nullptr);

// The index at `indexPath`, read-only; null when it is missing or not one of this format.
SqliteDatabase OpenSearchIndex(const QString& indexPath);

// Up to `limit` products that meet the non-empty `query`, in catalogue order; nothing when the
// query fails or is interrupted (sqlite3_interrupt, a progress handler).
std::optional<SearchHits> RunQuickSearch(sqlite3* index, const QuickSearchQuery& query, int limit);

}  // namespace tarvelo
