#pragma once

#include <QString>
#include <QTreeWidget>

#include <optional>
#include <span>
#include <vector>

#include "finder/result_rows.h"

namespace tarvelo {

// A report column: its header text and width in pixels.
struct ResultListColumn {
  const char* title;
  int width;
};

// Gives the list its header.
void SetResultListColumns(QTreeWidget* list, std::span<const ResultListColumn> columns);

// Empties the list and shows `rows` in their order.
void FillResultList(QTreeWidget* list, const std::vector<ResultRow>& rows);

// The list's selected row, if any.
std::optional<ResultRow> SelectedResultRow(const QTreeWidget* list);

}  // namespace tarvelo
