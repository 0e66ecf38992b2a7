/*
 * Maps a catalogue table's name to the product kind and the markup category used for its prices.
 * Both public functions look the table up in kTables by exact name, and both have a fallback for a
 * table that is not there: its own name as the kind, an empty markup for the price.
 */
#include "history/catalogue_tables.h"

#include <optional>

namespace tarvelo {
namespace {

struct CatalogueTable {
  const char* table;
  const char* kind;
  // Empty for a table without a markup category.
  std::optional<MarkupCategory> markup;
};

// clang-format off
const CatalogueTable kTables[] = {
    {"数据库表",   "主板",   MarkupCategory::kMainboard},
    {"CPU表",      "CPU",    MarkupCategory::kCpu},
    {"内存表",     "内存",   MarkupCategory::kMemory},
    {"硬盘表",     "硬盘",   MarkupCategory::kHardDisk},
    {"显卡表",     "显卡",   std::nullopt},
    {"光驱表",     "光驱",   MarkupCategory::kOpticalDrive},
    {"机箱表",     "机箱",   MarkupCategory::kCase},
    {"电源表",     "电源",   MarkupCategory::kPowerSupply},
    {"显示器表",   "显示器", MarkupCategory::kMonitor},
    {"键盘鼠标表", "键鼠",   MarkupCategory::kKeyboardMouse},
    {"音箱表",     "音箱",   MarkupCategory::kSpeakers},
    {"散热器表",   "散热器", MarkupCategory::kCooler},
    {"笔记本表",   "笔记本", MarkupCategory::kNotebook},
    {"手机表",     "手机",   std::nullopt},
};
// clang-format on

const CatalogueTable* Find(const QString& table) {
  for (const CatalogueTable& known : kTables) {
    if (table == QString::fromUtf8(known.table)) return &known;
  }
  return nullptr;
}

}  // namespace

QString ProductKindName(const QString& table) {
  const CatalogueTable* known = Find(table);
  return known != nullptr ? QString::fromUtf8(known->kind) : table;
}

QString ShownPrice(const QString& table, const QString& databasePrice,
                   const PriceMarkups& markups) {
  // Phones must leave before the lookup: their entry has no category, so they would otherwise go
  // through MarkedUpPrice with an empty markup, as graphics cards do.
  if (table == QStringLiteral("手机表")) return databasePrice;
  const CatalogueTable* known = Find(table);
  return MarkedUpPrice(databasePrice,
                       known != nullptr && known->markup ? markups[*known->markup] : QString());
}

}  // namespace tarvelo
