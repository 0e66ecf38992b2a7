#pragma once

#include <QString>
#include <QTreeView>

#include <optional>
#include <span>

#include "finder/result_list_model.h"
#include "finder/result_order_memory.h"
#include "finder/result_rows.h"
#include "platform/control_table.h"

namespace tarvelo {

// A report column: its header text and width in pixels.
struct ResultListColumn {
  const char* title;
  int width;
};

// Makes a finder window's report list view (a CreateControls factory): a list over a model
// rather than one item per cell. Every other kind is left to the standard controls.
QWidget* ResultListControl(const ControlSpec& spec, QWidget* parent);

// Gives the list its model, with the header of `columns`. A click on a column's header sorts by
// it, ascending first, a second click descending.
void SetResultListColumns(QTreeView* list, std::span<const ResultListColumn> columns);

// Sorts the list in `order`, shown by the header's indicator; the selected row stays selected and
// in view.
void SortResultList(QTreeView* list, ResultListOrder order);

// Sorts the list in the order remembered under `keys` and remembers each order the user picks.
void RememberResultListOrder(QTreeView* list, Settings& settings, const ResultOrderKeys& keys);

// Shows `rows` in their order in place of what the list showed.
void FillResultList(QTreeView* list, ResultRows rows);

// The list's selected row, if any.
std::optional<ResultRow> SelectedResultRow(const QTreeView* list);

}  // namespace tarvelo
