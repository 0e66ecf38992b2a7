/*
 * Builds the SQL text for the filter button and the bound value for the model search; the
 * conditions are joined as they come.
 */
#include "finder/notebook_filters.h"

namespace tarvelo {

QString NotebookFilterStatement(const std::array<QString, kNotebookGroupCount>& conditions) {
  QStringList joined(conditions.begin(), conditions.end());
  return QStringLiteral("Select*from ") + QString::fromUtf8(kNotebookTable) +
         QStringLiteral(" WHERE ") + joined.join(QStringLiteral(" AND "));
}

// Typing T4 gives %T4%, which matches the text anywhere in the model.
QStringList NotebookSearchValues(const QString& searchText) {
  return {QLatin1Char('%') + searchText + QLatin1Char('%')};
}

}  // namespace tarvelo
