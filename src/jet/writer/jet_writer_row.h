#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

#include "jet/writer/jet_writer_columns.h"

namespace tarvelo::jet {

// One stored value per column, in the columns' order; nothing stands for Null. A fixed-length
// value has exactly its column's length; variable-length values are stored bytes as they are.
using JetRowValues = std::vector<std::optional<QByteArray>>;

// The bytes of one row: column count, fixed area, variable values, their offset table (last
// first), its size and the null mask.
QByteArray EncodeJetRow(const std::vector<JetColumnDef>& columns, const JetRowValues& values);

}  // namespace tarvelo::jet
