#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace tarvelo {

// The product categories that carry a markup, in the order of the server's markup reply.
// Graphics cards and phones have none.
enum class MarkupCategory {
  kMainboard,
  kCpu,
  kMemory,
  kNotebook,
  kHardDisk,
  kOpticalDrive,
  kCase,
  kPowerSupply,
  kMonitor,
  kKeyboardMouse,
  kSpeakers,
  kCooler,
};
inline constexpr std::size_t kMarkupCategoryCount = 12;

// The per-category price additions of the member level, as the server sent them: texts, all empty
// until the first reply; an empty markup counts as 0.
struct PriceMarkups {
  std::array<QString, kMarkupCategoryCount> texts;

  const QString& operator[](MarkupCategory category) const {
    return texts[static_cast<std::size_t>(category)];
  }
  QString& operator[](MarkupCategory category) { return texts[static_cast<std::size_t>(category)]; }
};

// The price shown for `databasePrice` with `markup` added. A price that does not read as a
// non-zero finite number (an empty cell, "0", "面议", "1e999") is shown as stored. A markup may be
// negative (a discount); one that is not a finite number, or whose sum is not, adds 0.
QString MarkedUpPrice(const QString& databasePrice, const QString& markup);

}  // namespace tarvelo
