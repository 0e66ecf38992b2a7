#pragma once

#include <QStringList>

#include "base/settings.h"
#include "finder/result_order.h"

namespace tarvelo {

// Where a finder's list keeps its last order in the user's settings: the column by its title, so
// that a list whose columns change never sorts by the wrong one, and the direction.
struct ResultOrderKeys {
  SettingKey column;
  SettingKey direction;
};
inline constexpr ResultOrderKeys kNotebookOrderKeys{{"finder/NotebookSortColumn", ""},
                                                    {"finder/NotebookSortOrder", ""}};
inline constexpr ResultOrderKeys kPhoneOrderKeys{{"finder/PhoneSortColumn", ""},
                                                 {"finder/PhoneSortOrder", ""}};

// The order remembered for a list of the columns `titles`. Nothing remembered, a column the list
// does not have or an unknown direction give the query's order.
ResultListOrder RememberedOrder(const Settings& settings, const ResultOrderKeys& keys,
                                const QStringList& titles);

// Remembers `order` and writes the settings file; false when it cannot be written (the order is
// then kept for this run only).
bool RememberOrder(Settings& settings, const ResultOrderKeys& keys, const QStringList& titles,
                   ResultListOrder order);

}  // namespace tarvelo
