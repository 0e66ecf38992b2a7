#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

#include "jet/writer/jet_writer_pages.h"

namespace tarvelo::jet {

// The map row that marks `pages` (any order) as belonging to a table or column. Pages within
// one stretch of 512 are marked inline; a wider spread gets bitmap pages of its own, which are
// allocated in `file`.
QByteArray EncodeUsageMap(const std::vector<uint32_t>& pages, JetPageFile& file);

// Map rows are kept on data pages of their own, filled in order, a new page when one is full.
class UsageMapStore {
 public:
  explicit UsageMapStore(JetPageFile& file, uint32_t firstPage);
  // The row pointer of the stored map row.
  uint32_t add(QByteArrayView mapRow);

 private:
  JetPageFile& file_;
  uint32_t currentPage_;
};

}  // namespace tarvelo::jet
