#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

#include "jet/writer/jet_writer_columns.h"

namespace tarvelo::jet {

// The usage maps of one long-value column: the pages holding its memo values.
struct JetLongValueMaps {
  uint16_t column = 0;
  uint32_t usedMap = 0;  // row pointers of the map rows
  uint32_t freeMap = 0;
};

struct JetTableDefinition {
  bool system = false;
  uint32_t rowCount = 0;
  std::vector<JetColumnDef> columns;  // laid out
  uint32_t usedMap = 0;               // row pointer of the map of the table's data pages
  uint32_t freeMap = 0;               // row pointer of the map of its pages with room left
  std::vector<JetLongValueMaps> longValueMaps;
};

// The table definition page (a table without indexes), or nothing when the definition needs
// more than one page.
std::optional<QByteArray> EncodeJetTableDefinition(const JetTableDefinition& table);

}  // namespace tarvelo::jet
