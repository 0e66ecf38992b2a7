/*
 * Builds a complete database file in memory from text tables, or returns the first problem as text
 * and no bytes. The password and all names are checked before any page is allocated, while row
 * values are checked as they are written. User tables come first, because the catalog written
 * among the system tables records their definition pages. The header and the free pages map follow
 * once the tables are done. One JetPageFile and one UsageMapStore are shared by all these steps.
 */
#include "jet/writer/jet_writer.h"

#include <QSet>

#include "jet/jet_header.h"
#include "jet/writer/jet_writer_catalog.h"
#include "jet/writer/jet_writer_header.h"
#include "jet/writer/jet_writer_pages.h"
#include "jet/writer/jet_writer_table.h"
#include "jet/writer/jet_writer_usage_map.h"

namespace tarvelo::jet {
namespace {

constexpr uint32_t kHeaderPage = 0;
constexpr uint32_t kFreePagesMapPage = 1;
// Pages 0 to 6 are reserved up front: the header, the free pages map, the four system table
// definitions on 2 to 5, and this one.
constexpr uint32_t kFirstUsageMapPage = 6;
// The pages one inline map row reaches from page 0.
constexpr uint32_t kFreePagesMapReach = 512;

// Names compare without regard to case; false when `name` is taken already.
bool InsertNew(QSet<QString>& names, const QString& name) {
  // Case folding gives "Orders" and "ORDERS" the same key.
  const QString key = name.toCaseFolded();
  if (names.contains(key)) return false;
  names.insert(key);
  return true;
}

// The engine's naming rules for tables and columns.
std::optional<QString> NameProblem(const QString& name) {
  if (name.isEmpty()) return QStringLiteral("is empty");
  // The size counts UTF-16 units, so a character outside the basic plane counts as two.
  if (name.size() > kJetMaxNameLength) {
    return QStringLiteral("is longer than %1 characters").arg(kJetMaxNameLength);
  }
  if (name.front() == u' ') return QStringLiteral("begins with a space");
  for (QChar c : name) {
    if (c.unicode() < 0x20 || c == u'.' || c == u'!' || c == u'`' || c == u'[' || c == u']') {
      return QStringLiteral(
          "contains a character that names cannot hold (. ! ` [ ] or a control "
          "character)");
    }
  }
  return std::nullopt;
}

// Checks names only; the number and length of the values are checked in WriteUserTable. Column
// names have to differ within their own table, so each call starts with an empty set.
std::optional<QString> CheckTable(const JetTextTable& table) {
  if (const auto problem = NameProblem(table.name)) {
    return QStringLiteral("table name \"%1\" %2").arg(table.name, *problem);
  }
  if (table.columns.empty()) return QStringLiteral("table \"%1\" has no columns").arg(table.name);
  QSet<QString> seen;
  for (const JetTextColumn& column : table.columns) {
    if (const auto problem = NameProblem(column.name)) {
      return QStringLiteral("table \"%1\": column name \"%2\" %3")
          .arg(table.name, column.name, *problem);
    }
    if (!InsertNew(seen, column.name)) {
      return QStringLiteral("table \"%1\": column \"%2\" appears twice")
          .arg(table.name, column.name);
    }
  }
  return std::nullopt;
}

// Row 0 marks the pages past the end of the file as free; row 1 stays empty as the engine
// leaves it.
void WriteFreePagesMap(JetPageFile& file) {
  std::vector<uint32_t> unused;
  // A file of 100 pages lists 100 to 511 as free, and one of 512 pages or more lists none. The
  // count has to be final here, or a page allocated later would still be marked free.
  for (uint32_t number = file.count(); number < kFreePagesMapReach; ++number)
    unused.push_back(number);
  QByteArray& page = file.page(kFreePagesMapPage);
  row_page::InitData(page, 1);
  row_page::Append(page, EncodeUsageMap(unused, file));
  row_page::Append(page, EncodeUsageMap({}, file));
}

std::optional<QString> WriteUserTable(const JetTextTable& table, JetPageFile& file,
                                      UsageMapStore& maps, JetUserTableEntry& entry) {
  std::vector<JetColumnDef> columns;
  for (const JetTextColumn& column : table.columns) {
    columns.push_back(MakeJetColumn(column.name, column.memo ? JetType::Memo : JetType::Text));
    columns.back().compressedText = true;
  }
  // The definition page is allocated before the pages for the rows. The column definitions are
  // moved into the writer, so the code below reads names and kinds from `table` instead.
  JetTableWriter writer(file, file.allocate(), std::move(columns), false);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto& values = table.rows[r];
    // A missing value still needs its place in the row, as an empty optional; a shorter row is
    // refused.
    if (values.size() != table.columns.size()) {
      return QStringLiteral("table \"%1\", row %2: %3 values for %4 columns")
          .arg(table.name)
          .arg(r + 1)
          .arg(values.size())
          .arg(table.columns.size());
    }
    std::vector<JetCell> cells(values.size());
    for (std::size_t c = 0; c < values.size(); ++c) {
      // The cell keeps its default, which stands for Null. An empty string is a value and is
      // passed on.
      if (!values[c]) continue;
      // 255 UTF-16 units fill the 510 bytes that MakeJetColumn declares for Text. Memo values skip
      // this test, and any limit on them comes back from the writer.
      if (!table.columns[c].memo && values[c]->size() > kJetTextColumnLength) {
        return QStringLiteral(
                   "table \"%1\", row %2: the value of Text column \"%3\" is longer "
                   "than %4 characters")
            .arg(table.name)
            .arg(r + 1)
            .arg(table.columns[c].name)
            .arg(kJetTextColumnLength);
      }
      cells[c] = *values[c];
    }
    if (const auto problem = writer.addRow(cells)) {
      return QStringLiteral("table \"%1\", row %2: %3").arg(table.name).arg(r + 1).arg(*problem);
    }
  }
  if (const auto problem = writer.finish(maps)) {
    return QStringLiteral("table \"%1\": %2").arg(table.name, *problem);
  }
  // Filled only after the table is finished, for the catalog row that points to its definition.
  entry = {table.name, writer.definitionPage()};
  return std::nullopt;
}

}  // namespace

std::variant<QByteArray, QString> WriteJetDatabase(const std::vector<JetTextTable>& tables,
                                                   const QString& password,
                                                   const QDateTime& created) {
  // Checked here so that building the header at the end cannot fail on the password.
  if (password.size() > kJetMaxPasswordLength || password.contains(QChar(u'\0'))) {
    return QStringLiteral("the password must have at most %1 characters and no zero character")
        .arg(kJetMaxPasswordLength);
  }
  const std::vector<JetSystemTable> systemTables = JetSystemTables();
  QSet<QString> names;
  // The system names go in first, so a user table called "msysobjects" is refused like any
  // duplicate.
  for (const JetSystemTable& table : systemTables) names.insert(table.name.toCaseFolded());
  for (const JetTextTable& table : tables) {
    if (const auto problem = CheckTable(table)) return *problem;
    if (!InsertNew(names, table.name)) {
      return QStringLiteral("table name \"%1\" is taken twice (or by a system table)")
          .arg(table.name);
    }
  }

  // The loop stops at seven pages, so the fixed page numbers exist before anything is written to
  // them, and the definition pages of user tables come after them.
  JetPageFile file;
  while (file.count() <= kFirstUsageMapPage) file.allocate();
  UsageMapStore maps(file, kFirstUsageMapPage);

  // Sized in advance so that each table fills its own slot and the catalog keeps the caller's
  // order.
  std::vector<JetUserTableEntry> entries(tables.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (const auto problem = WriteUserTable(tables[i], file, maps, entries[i])) return *problem;
  }

  for (const JetSystemTable& table : systemTables) {
    // System tables use their reserved definition pages, whereas user tables allocate theirs.
    JetTableWriter writer(file, table.definitionPage, table.columns, true);
    // Only the catalog receives rows; the other system tables are finished empty.
    if (table.definitionPage == kCatalogDefinitionPage) {
      for (const auto& row : JetCatalogRows(entries, created)) {
        if (const auto problem = writer.addRow(row)) return QStringLiteral("catalog: ") + *problem;
      }
    }
    if (const auto problem = writer.finish(maps))
      return table.name + QStringLiteral(": ") + *problem;
  }

  std::optional<QByteArray> header = MakeJetHeaderPage(created, password);
  Q_ASSERT(header);  // the password was checked above
  file.page(kHeaderPage) = *header;
  // Runs after the last allocation, since it takes the page count as the end of the file.
  WriteFreePagesMap(file);
  return file.bytes();
}

}  // namespace tarvelo::jet
