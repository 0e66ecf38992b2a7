#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

#include "jet/writer/jet_writer_columns.h"
#include "jet/writer/jet_writer_table.h"

namespace tarvelo::jet {

// The system tables every Jet 4 file has, with the pages their definitions take.
struct JetSystemTable {
  QString name;
  uint32_t definitionPage;
  std::vector<JetColumnDef> columns;
};

inline constexpr uint32_t kCatalogDefinitionPage = 2;  // where every reader looks for it
std::vector<JetSystemTable> JetSystemTables();

struct JetUserTableEntry {
  QString name;
  uint32_t definitionPage;
};

// The rows of the catalog table: the engine's containers and database object, the system
// tables and the user tables, each cell in catalog column order.
std::vector<std::vector<JetCell>> JetCatalogRows(const std::vector<JetUserTableEntry>& tables,
                                                 const QDateTime& created);

// A date as the engine stores it: days since 30 December 1899, the time as the fraction.
double JetDate(const QDateTime& when);

}  // namespace tarvelo::jet
