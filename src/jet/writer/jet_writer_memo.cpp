/*
 * Stores long values and returns the field that the row keeps for each. The size decides the form:
 * small values follow the field itself, medium ones share pages as single records, and larger ones
 * are split over a chain of pages. Each page taken is also noted in pages_.
 */
#include "jet/writer/jet_writer_memo.h"

#include "jet/jet_long_value.h"

#include <QtEndian>

#include <algorithm>

namespace tarvelo::jet {
namespace {

constexpr qsizetype kInlineLimit = 64;
// Leaves room for the next-piece pointer, so a full piece still fits in one row.
constexpr qsizetype kChunkSize = row_page::kMaxRowSize - kLongValueNextPointerSize;

// The last four of the twelve bytes stay zero.
QByteArray Field(uint32_t lengthAndKind, uint32_t pointer) {
  QByteArray field(kLongValueFieldSize, '\0');
  qToLittleEndian(lengthAndKind, field.data());
  qToLittleEndian(pointer, field.data() + 4);
  return field;
}

}  // namespace

std::optional<QByteArray> MemoWriter::store(QByteArrayView value) {
  // The length shares a word with the kind bits, so oversized values are refused before the two
  // are combined.
  if (value.size() > kMaxValueSize) return std::nullopt;
  const auto length = static_cast<uint32_t>(value.size());
  if (value.size() <= kInlineLimit) {
    return Field(length | kLongValueInline, 0) + value.toByteArray();
  }
  if (value.size() <= kChunkSize) return Field(length | kLongValueSinglePage, storeRecord(value));
  return Field(length | kLongValueChain, storeChain(value));
}

uint32_t MemoWriter::newPage() {
  const uint32_t page = file_.allocate();
  row_page::InitLongValue(file_.page(page));
  pages_.push_back(page);
  return page;
}

uint32_t MemoWriter::storeRecord(QByteArrayView value) {
  std::optional<int> row;
  if (shared_) row = row_page::Append(file_.page(*shared_), value);
  // Without a shared page, or with too little room on it, a new one takes over for later values
  // too.
  if (!row) {
    shared_ = newPage();
    row = row_page::Append(file_.page(*shared_), value);
  }
  return JetRowPointer(*shared_, *row);
}

// Each piece takes a page of its own and begins with the pointer to the next piece.
uint32_t MemoWriter::storeChain(QByteArrayView value) {
  // Rounds up: one byte more than kChunkSize makes two pieces.
  const qsizetype pieces = (value.size() + kChunkSize - 1) / kChunkSize;
  std::vector<uint32_t> chain;
  // All pages are taken first because each piece needs the number of the next one. Each is new, so
  // its piece is row 0.
  for (qsizetype i = 0; i < pieces; ++i) chain.push_back(newPage());
  for (qsizetype i = 0; i < pieces; ++i) {
    QByteArray record(kLongValueNextPointerSize, '\0');
    // The last piece keeps a zero pointer, which ends the chain for ReadLongValue.
    if (i + 1 < pieces) qToLittleEndian(JetRowPointer(chain[i + 1], 0), record.data());
    record.append(
        value.sliced(i * kChunkSize, std::min(kChunkSize, value.size() - i * kChunkSize)));
    row_page::Append(file_.page(chain[i]), record);
  }
  return JetRowPointer(chain.front(), 0);
}

}  // namespace tarvelo::jet
