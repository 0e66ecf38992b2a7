/*
 * Encodes sets of page numbers as fixed-size map rows and stores those rows. EncodeUsageMap picks
 * the inline form when the pages lie close enough together, and otherwise spreads the bits over
 * bitmap pages that the row points to. UsageMapStore then puts a row on its current page and
 * returns the pointer by which a table definition refers to it.
 */
#include "jet/writer/jet_writer_usage_map.h"

#include <QtEndian>

#include <algorithm>

namespace tarvelo::jet {
namespace {

constexpr qsizetype kMapRowSize = 69;
constexpr char kInlineMap = 0x00;
constexpr char kPagedMap = 0x01;
// The type byte and the first page number take 5 of the 69 bytes, leaving 64 bytes or 512 bits.
constexpr uint32_t kInlinePages = (kMapRowSize - 5) * 8;
// A bitmap page: type 0x05, one, two zero bytes, then the bits.
constexpr qsizetype kBitmapPageHeader = 4;
constexpr uint32_t kPagesPerBitmapPage = (kJet4PageSize - kBitmapPageHeader) * 8;
constexpr uint32_t kMaxBitmapPages = (kMapRowSize - 1) / 4;

void SetBit(QByteArray& bits, qsizetype at, uint32_t index) {
  bits[at + index / 8] = static_cast<char>(bits[at + index / 8] | (1 << (index % 8)));
}

// Each page must lie from `first` up to `first` + 511, or its bit would fall outside the row.
QByteArray InlineMap(const std::vector<uint32_t>& pages, uint32_t first) {
  QByteArray row(kMapRowSize, '\0');
  row[0] = kInlineMap;
  qToLittleEndian(first, row.data() + 1);
  for (uint32_t page : pages) SetBit(row, 5, page - first);
  return row;
}

QByteArray PagedMap(const std::vector<uint32_t>& pages, JetPageFile& file) {
  QByteArray row(kMapRowSize, '\0');
  row[0] = kPagedMap;
  // A 0 marks a slot without a bitmap page; such slots stay 0 in the row too.
  std::vector<uint32_t> bitmapPages(kMaxBitmapPages, 0);
  for (uint32_t page : pages) {
    const uint32_t slot = page / kPagesPerBitmapPage;
    Q_ASSERT(slot < kMaxBitmapPages);  // the file format's own limit, far above ours
    if (bitmapPages[slot] == 0) {
      bitmapPages[slot] = file.allocate();
      QByteArray& bitmap = file.page(bitmapPages[slot]);
      bitmap[0] = 0x05;
      bitmap[1] = 0x01;
      qToLittleEndian(bitmapPages[slot], row.data() + 1 + 4 * slot);
    }
    // With 4096-byte pages a bitmap covers 32736 pages, so page 40000 is bit 7264 of slot 1.
    SetBit(file.page(bitmapPages[slot]), kBitmapPageHeader, page % kPagesPerBitmapPage);
  }
  return row;
}

}  // namespace

QByteArray EncodeUsageMap(const std::vector<uint32_t>& pages, JetPageFile& file) {
  if (pages.empty()) return InlineMap(pages, 0);
  const auto [lowest, highest] = std::minmax_element(pages.begin(), pages.end());
  // Starting on a multiple of 8 can cost up to 7 pages of reach: pages 703 and 1210 give a start
  // of 696 and a distance of 514, which needs the paged form.
  const uint32_t first = *highest < kInlinePages ? 0 : *lowest / 8 * 8;
  if (*highest - first < kInlinePages) return InlineMap(pages, first);
  return PagedMap(pages, file);
}

// `firstPage` must already be allocated; its contents are overwritten here.
UsageMapStore::UsageMapStore(JetPageFile& file, uint32_t firstPage)
    : file_(file), currentPage_(firstPage) {
  row_page::InitData(file_.page(currentPage_), 0);
}

uint32_t UsageMapStore::add(QByteArrayView mapRow) {
  std::optional<int> row = row_page::Append(file_.page(currentPage_), mapRow);
  if (!row) {
    currentPage_ = file_.allocate();
    row_page::InitData(file_.page(currentPage_), 0);
    row = row_page::Append(file_.page(currentPage_), mapRow);
  }
  return JetRowPointer(currentPage_, *row);
}

}  // namespace tarvelo::jet
