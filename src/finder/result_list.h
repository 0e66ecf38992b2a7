#pragma once

#include <QString>
#include <QTreeView>

#include <optional>
#include <span>

#include "finder/result_list_model.h"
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

// Gives the list its model, with the header of `columns`.
void SetResultListColumns(QTreeView* list, std::span<const ResultListColumn> columns);

// Shows `rows` in their order in place of what the list showed.
void FillResultList(QTreeView* list, ResultRows rows);

// The list's selected row, if any.
std::optional<ResultRow> SelectedResultRow(const QTreeView* list);

}  // namespace tarvelo
