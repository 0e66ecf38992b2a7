#pragma once

#include <QString>

#include "search/quick_search.h"

namespace tarvelo {

// What the line under the results says: why there is nothing to search yet, or what the
// last answer found (`count` rows shown, `more` when the cap cut the list).
QString SearchStateText(QuickSearch::State state);
QString SearchEmptyTextHint();
QString SearchFoundText(int count, bool more);

}  // namespace tarvelo
