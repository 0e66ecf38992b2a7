/*
 * Stores a table's rows as they arrive and describes them once the last one is in. For each row
 * the cells are turned into stored bytes, with memo values going to long-value pages and leaving a
 * reference behind, and the encoded row is appended to the newest data page. The lists of pages
 * and the row count gathered on the way are what finish() writes into the usage maps and the
 * definition page, so it has to come after the last addRow().
 */
#include "jet/writer/jet_writer_table.h"

#include "jet/writer/jet_writer_row.h"
#include "jet/writer/jet_writer_tdef.h"
#include "jet/writer/jet_writer_text.h"

namespace tarvelo::jet {
namespace {

// Memo values longer than this are never compressed by the engine.
constexpr qsizetype kMaxCompressedMemo = 1024;

std::vector<uint32_t> Pages(std::optional<uint32_t> page) {
  return page ? std::vector<uint32_t>{*page} : std::vector<uint32_t>{};
}

}  // namespace

JetTableWriter::JetTableWriter(JetPageFile& file, uint32_t definitionPage,
                               std::vector<JetColumnDef> columns, bool system)
    : file_(file), definitionPage_(definitionPage), columns_(std::move(columns)), system_(system) {
  // Row encoding relies on the laid-out offsets and indexes, so this comes before any row is
  // taken.
  LayOutJetColumns(columns_);
  for (const JetColumnDef& column : columns_) {
    // One entry per column, empty or not, keeps memos_ and columns_ in step by index.
    memos_.emplace_back();
    if (column.type == JetType::Memo) memos_.back().emplace(file_);
  }
}

// Gives nothing only when a memo value is too long. Null cells must be filtered out by the caller,
// because std::get throws when the cell holds no text.
std::optional<QByteArray> JetTableWriter::storedValue(std::size_t index, const JetCell& cell) {
  const JetColumnDef& column = columns_[index];
  if (const auto* bytes = std::get_if<QByteArray>(&cell)) return *bytes;
  const QString& text = std::get<QString>(cell);
  if (column.type != JetType::Memo) return EncodeJetText(text, column.compressedText);
  // The limit counts UTF-16 units of the text, not encoded bytes.
  const bool compress = column.compressedText && text.size() <= kMaxCompressedMemo;
  return memos_[index]->store(EncodeJetText(text, compress));
}

std::optional<QString> JetTableWriter::addRow(const std::vector<JetCell>& cells) {
  Q_ASSERT(cells.size() == columns_.size());
  JetRowValues values(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (std::holds_alternative<std::monostate>(cells[i])) continue;
    values[i] = storedValue(i, cells[i]);
    if (!values[i]) {
      return QStringLiteral("the value of column \"%1\" is too long to store")
          .arg(columns_[i].name);
    }
  }
  const QByteArray row = EncodeJetRow(columns_, values);
  // Checking against an empty page's capacity first means that the Append to a newly started page
  // below cannot be refused, which is why its result is not looked at.
  if (row.size() > row_page::kMaxRowSize) {
    return QStringLiteral("the row takes %1 bytes, more than the %2 a page holds")
        .arg(row.size())
        .arg(row_page::kMaxRowSize);
  }
  std::optional<int> stored;
  // Only the last page is tried, which keeps the rows in arrival order.
  if (!dataPages_.empty()) stored = row_page::Append(file_.page(dataPages_.back()), row);
  if (!stored) {
    dataPages_.push_back(file_.allocate());
    row_page::InitData(file_.page(dataPages_.back()), definitionPage_);
    row_page::Append(file_.page(dataPages_.back()), row);
  }
  ++rowCount_;
  // Tested after storing, because both the memo values and a new data page may have added to the
  // count.
  if (file_.count() > kJetMaxPages) return QStringLiteral("the file would exceed 2 GB");
  return std::nullopt;
}

std::optional<QString> JetTableWriter::finish(UsageMapStore& maps) {
  JetTableDefinition definition;
  definition.system = system_;
  definition.rowCount = rowCount_;
  definition.columns = columns_;
  // The definition holds row pointers to the maps, so the maps are stored before it is encoded.
  definition.usedMap = maps.add(EncodeUsageMap(dataPages_, file_));
  // New rows go to the last data page; every earlier one was filled before it was left.
  definition.freeMap = maps.add(EncodeUsageMap(
      dataPages_.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{dataPages_.back()},
      file_));
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!memos_[i]) continue;
    definition.longValueMaps.push_back(
        {columns_[i].number, maps.add(EncodeUsageMap(memos_[i]->pages(), file_)),
         maps.add(EncodeUsageMap(Pages(memos_[i]->pageWithRoom()), file_))});
  }
  const std::optional<QByteArray> page = EncodeJetTableDefinition(definition);
  if (!page) return QStringLiteral("the table definition does not fit one page (too many columns)");
  // The page is looked up only now, as storing the maps may have allocated pages and moved the
  // earlier ones.
  file_.page(definitionPage_) = *page;
  return std::nullopt;
}

}  // namespace tarvelo::jet
