/*
 * Keeps the file being written in memory as a list of equally sized pages and packs rows into
 * them. A page gets its header from InitData or InitLongValue, then takes rows through Append
 * until that returns nothing. Append works from the counters and offsets stored in the page
 * itself, so the header must be there first.
 */
#include "jet/writer/jet_writer_pages.h"

#include <QtEndian>

namespace tarvelo::jet {

// Growing the vector may move the page objects, so a reference from page() must not be kept across
// this call.
uint32_t JetPageFile::allocate() {
  pages_.emplace_back(kJet4PageSize, '\0');
  return count() - 1;
}

QByteArray JetPageFile::bytes() const {
  QByteArray out;
  out.reserve(pages_.size() * kJet4PageSize);
  for (const QByteArray& page : pages_) out.append(page);
  return out;
}

namespace row_page {
namespace {

constexpr qsizetype kFreeSpaceOffset = 0x02;
constexpr qsizetype kOwnerOffset = 0x04;
constexpr qsizetype kRowCountOffset = 0x0C;
constexpr qsizetype kFirstRowOffset = 0x0E;
// A row number is one byte of a row pointer.
constexpr int kMaxRows = 255;

uint16_t Read16(const QByteArray& page, qsizetype at) {
  return qFromLittleEndian<uint16_t>(page.constData() + at);
}

void Write16(QByteArray& page, qsizetype at, uint16_t value) {
  qToLittleEndian(value, page.data() + at);
}

void Init(QByteArray& page) {
  page.fill('\0');
  page[0] = 0x01;
  page[1] = 0x01;
  Write16(page, kFreeSpaceOffset, kJet4PageSize - kFirstRowOffset);
}

}  // namespace

void InitData(QByteArray& page, uint32_t tablePage) {
  Init(page);
  qToLittleEndian(tablePage, page.data() + kOwnerOffset);
}

void InitLongValue(QByteArray& page) {
  Init(page);
  page.replace(kOwnerOffset, 4, "LVAL");
}

int RowCount(const QByteArray& page) {
  return Read16(page, kRowCountOffset);
}

std::optional<int> Append(QByteArray& page, QByteArrayView row) {
  const int rows = RowCount(page);
  const qsizetype freeSpace = Read16(page, kFreeSpaceOffset);
  // The two extra bytes are for the row's own entry in the offset table.
  if (rows >= kMaxRows || row.size() + 2 > freeSpace) return std::nullopt;
  // A row ends where the previous one starts: on 4096-byte pages a first row of 100 bytes starts
  // at 3996, a second of 50 at 3946.
  const qsizetype end = rows == 0 ? kJet4PageSize : Read16(page, kFirstRowOffset + 2 * (rows - 1));
  const qsizetype start = end - row.size();
  page.replace(start, row.size(), row.data(), row.size());
  Write16(page, kFirstRowOffset + 2 * rows, static_cast<uint16_t>(start));
  Write16(page, kRowCountOffset, static_cast<uint16_t>(rows + 1));
  Write16(page, kFreeSpaceOffset, static_cast<uint16_t>(freeSpace - row.size() - 2));
  return rows;
}

}  // namespace row_page
}  // namespace tarvelo::jet
