/*
 * Holds the fixed list of catalogue tables the quick search covers, and answers lookups and price
 * questions from it. The index builder walks the list in order and numbers products as it inserts
 * them, so the order here becomes the order of results. It also stores each table's name with the
 * product, and a search turns that name back into its entry through FindSearchTable.
 * ShownSearchPrice then applies the entry's price rule.
 */
#include "search/search_tables.h"

namespace tarvelo {
namespace {

using enum MarkupCategory;
using enum SearchTarget;
constexpr DiyRowId kNoRow = DiyRowId::kMainboard;  // unused outside the configurator

// One table per line: the formatter would put every field on a line of its own.
// clang-format off
constexpr SearchTable kSearchTables[] = {
    // table        kind      brand    model   warranty price   markup          as stored target  row
    {"数据库表",   "主板",   "品牌",  "型号", "保修",  "单价", kMainboard,     false, kConfigurator, DiyRowId::kMainboard},
    {"CPU表",      "CPU",    nullptr, "型号", "保修",  "单价", kCpu,           false, kConfigurator, DiyRowId::kCpu},
    {"硬盘表",     "硬盘",   nullptr, "型号", "保修",  "单价", kHardDisk,      false, kConfigurator, DiyRowId::kHardDisk},
    {"内存表",     "内存",   nullptr, "型号", "保修",  "单价", kMemory,        false, kConfigurator, DiyRowId::kMemory},
    {"显卡表",     "显卡",   "品牌",  "型号", "保修",  "单价", std::nullopt,   false, kConfigurator, DiyRowId::kGraphics},
    {"光驱表",     "光驱",   nullptr, "型号", "保修",  "单价", kOpticalDrive,  false, kConfigurator, DiyRowId::kOpticalDrive},
    {"机箱表",     "机箱",   "品牌",  "型号", "保修",  "单价", kCase,          false, kConfigurator, DiyRowId::kCase},
    {"电源表",     "电源",   "品牌",  "型号", "保修",  "单价", kPowerSupply,   false, kConfigurator, DiyRowId::kPowerSupply},
    {"显示器表",   "显示器", "品牌",  "型号", "保修",  "单价", kMonitor,       false, kConfigurator, DiyRowId::kMonitor},
    {"键盘鼠标表", "键鼠",   nullptr, "型号", "保修",  "单价", kKeyboardMouse, false, kConfigurator, DiyRowId::kKeyboardMouse},
    {"音箱表",     "音箱",   "品牌",  "型号", "保修",  "单价", kSpeakers,      false, kConfigurator, DiyRowId::kSpeakers},
    {"散热器表",   "散热器", "品牌",  "型号", "保修",  "单价", kCooler,        false, kConfigurator, DiyRowId::kCooler},
    {"笔记本表",   "笔记本", "品牌",  "型号", nullptr, "价格", kNotebook,      false, kNotebookFinder, kNoRow},
    {"手机表",     "手机",   "品牌",  "机型", nullptr, "价格", std::nullopt,   true,  kPhoneFinder,  kNoRow},
};
// clang-format on

}  // namespace

// The span views a static array, so it and pointers to its entries stay valid for the whole run.
std::span<const SearchTable> SearchTables() {
  return kSearchTables;
}

const SearchTable* FindSearchTable(const QString& table) {
  for (const SearchTable& known : kSearchTables) {
    // The match is exact, so a renamed entry no longer matches rows indexed under its old name.
    if (table == QString::fromUtf8(known.table)) return &known;
  }
  return nullptr;
}

QString ShownSearchPrice(const SearchTable& table, const QString& databasePrice,
                         const PriceMarkups& markups) {
  if (table.priceAsStored) return databasePrice;
  // An entry without a markup category passes an empty markup, so a graphics card's price still
  // goes through MarkedUpPrice.
  return MarkedUpPrice(databasePrice, table.markup ? markups[*table.markup] : QString());
}

}  // namespace tarvelo
