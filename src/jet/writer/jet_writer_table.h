#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "jet/writer/jet_writer_columns.h"
#include "jet/writer/jet_writer_memo.h"
#include "jet/writer/jet_writer_pages.h"
#include "jet/writer/jet_writer_usage_map.h"

namespace tarvelo::jet {

// A cell handed to the writer: Null, a text for Text and Memo columns, or the stored bytes of
// any other column.
using JetCell = std::variant<std::monostate, QString, QByteArray>;

// Writes one table: rows on data pages in the order they come, memo values on long-value
// pages, then the usage maps and the definition page reserved for it.
class JetTableWriter {
 public:
  JetTableWriter(JetPageFile& file, uint32_t definitionPage, std::vector<JetColumnDef> columns,
                 bool system);

  // The reason when the row cannot be stored.
  std::optional<QString> addRow(const std::vector<JetCell>& cells);
  std::optional<QString> finish(UsageMapStore& maps);

  uint32_t definitionPage() const { return definitionPage_; }

 private:
  std::optional<QByteArray> storedValue(std::size_t column, const JetCell& cell);

  JetPageFile& file_;
  uint32_t definitionPage_;
  std::vector<JetColumnDef> columns_;
  bool system_;
  uint32_t rowCount_ = 0;
  std::vector<uint32_t> dataPages_;
  std::vector<std::optional<MemoWriter>> memos_;  // per column, for Memo columns
};

}  // namespace tarvelo::jet
