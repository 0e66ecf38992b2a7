#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

#include "jet/jet_header.h"

namespace tarvelo::jet {

// A Jet 4 file holds at most 2 GB.
inline constexpr uint32_t kJetMaxPages = 0x80000000u / kJet4PageSize;

// A row's address as Jet keeps it: page number in the upper three bytes, row number below.
inline uint32_t JetRowPointer(uint32_t page, int row) {
  return page << 8 | static_cast<uint32_t>(row);
}

// The pages of the file being written, numbered from 0; every page is kJet4PageSize bytes.
class JetPageFile {
 public:
  uint32_t allocate();  // a new zero-filled page at the end
  QByteArray& page(uint32_t number) { return pages_[number]; }
  uint32_t count() const { return static_cast<uint32_t>(pages_.size()); }
  QByteArray bytes() const;

 private:
  std::vector<QByteArray> pages_;
};

// Data pages and long-value pages hold rows the same way: a header, the row offsets after it
// and the rows themselves packed from the end of the page towards the front.
namespace row_page {

// A data page of the table whose definition is on `tablePage`.
void InitData(QByteArray& page, uint32_t tablePage);
// A long-value (memo) page.
void InitLongValue(QByteArray& page);
// The row number given to `row`, or nothing when the page has no room for it.
std::optional<int> Append(QByteArray& page, QByteArrayView row);
int RowCount(const QByteArray& page);
// The longest row that an empty page takes.
inline constexpr qsizetype kMaxRowSize = kJet4PageSize - 14 - 2;

}  // namespace row_page

}  // namespace tarvelo::jet
