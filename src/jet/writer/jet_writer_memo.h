#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

#include "jet/writer/jet_writer_pages.h"

namespace tarvelo::jet {

// Places the values of one Memo column: short ones inside the row, others in a record of a
// long-value page, the longest in a chain of records over several pages.
class MemoWriter {
 public:
  // The most bytes one stored value may have (the length field has three bytes).
  static constexpr qsizetype kMaxValueSize = (1 << 24) - 1;

  explicit MemoWriter(JetPageFile& file) : file_(file) {}

  // The field the row stores: a 12-byte reference, followed by the value itself when it is
  // kept inline. Nothing when the value is longer than kMaxValueSize.
  std::optional<QByteArray> store(QByteArrayView value);

  const std::vector<uint32_t>& pages() const { return pages_; }
  // The long-value page that still takes records, if any.
  std::optional<uint32_t> pageWithRoom() const { return shared_; }

 private:
  uint32_t storeRecord(QByteArrayView value);
  uint32_t storeChain(QByteArrayView value);
  uint32_t newPage();

  JetPageFile& file_;
  std::vector<uint32_t> pages_;
  std::optional<uint32_t> shared_;
};

}  // namespace tarvelo::jet
