#include "jet/jet_page_map_check.h"

#include <QtEndian>

#include "jet/jet_header.h"

namespace tarvelo {
namespace {

constexpr char kDataPage = 0x01;
constexpr char kDefinitionPage = 0x02;
constexpr char kBitmapPage = 0x05;
constexpr qsizetype kUsageMapPointer = 0x37;  // in the first table definition page
constexpr qsizetype kDataPageOwner = 4;       // in a data page: its table definition page
constexpr qsizetype kRowCount = 12;           // in a data page, then the row offsets
constexpr qsizetype kRowOffsets = 14;
constexpr quint16 kRowOffsetMask = 0x1fff;
constexpr char kInlineMap = 0x00;
constexpr char kPagedMap = 0x01;
constexpr qsizetype kInlineMapBits = 5;   // after the map type and the first page number
constexpr qsizetype kBitmapPageBits = 4;  // after the bitmap page's own header
constexpr qsizetype kMaxRowCount = (kJet4PageSize - kRowOffsets) / 2;

class PageFile {
 public:
  explicit PageFile(QByteArrayView file) : file_(file) {}

  quint32 pageCount() const { return static_cast<quint32>(file_.size() / kJet4PageSize); }
  QByteArrayView page(quint32 number) const {
    return file_.sliced(qsizetype{number} * kJet4PageSize, kJet4PageSize);
  }
  char type(quint32 number) const { return page(number)[0]; }

  // The bytes of row `row` of data page `number`; nothing when the page has no such row.
  std::optional<QByteArrayView> row(quint32 number, int row) const {
    if (number >= pageCount() || type(number) != kDataPage) return std::nullopt;
    const QByteArrayView bytes = page(number);
    const int rows = qFromLittleEndian<quint16>(bytes.data() + kRowCount);
    if (rows > kMaxRowCount || row >= rows) return std::nullopt;
    const auto offset = [&](int index) {
      return qFromLittleEndian<quint16>(bytes.data() + kRowOffsets + 2 * index) & kRowOffsetMask;
    };
    const qsizetype start = offset(row);
    const qsizetype end = row == 0 ? kJet4PageSize : offset(row - 1);
    if (start < kRowOffsets + 2 * rows || end > kJet4PageSize || start >= end) return std::nullopt;
    return bytes.sliced(start, end - start);
  }

 private:
  QByteArrayView file_;
};

class MapCheck {
 public:
  MapCheck(const PageFile& file, quint32 definitionPage)
      : file_(file), definitionPage_(definitionPage) {}

  std::optional<QString> run() const {
    if (definitionPage_ >= file_.pageCount() || file_.type(definitionPage_) != kDefinitionPage) {
      return QStringLiteral("the table definition on page %1 is missing").arg(definitionPage_);
    }
    const quint32 pointer =
        qFromLittleEndian<quint32>(file_.page(definitionPage_).data() + kUsageMapPointer);
    const std::optional<QByteArrayView> map = file_.row(pointer >> 8, pointer & 0xff);
    if (!map || map->isEmpty()) {
      return QStringLiteral("the page map of the table on page %1 is missing").arg(definitionPage_);
    }
    if ((*map)[0] == kInlineMap) return inlineMap(*map);
    if ((*map)[0] == kPagedMap) return pagedMap(*map);
    return QStringLiteral("the page map of the table on page %1 is of no known kind")
        .arg(definitionPage_);
  }

 private:
  std::optional<QString> inlineMap(QByteArrayView map) const {
    if (map.size() < kInlineMapBits) return damagedMap();
    return marked(map.sliced(kInlineMapBits), qFromLittleEndian<quint32>(map.data() + 1));
  }

  std::optional<QString> pagedMap(QByteArrayView map) const {
    constexpr quint32 kPagesPerBitmap = (kJet4PageSize - kBitmapPageBits) * 8;
    for (qsizetype slot = 0; 1 + 4 * (slot + 1) <= map.size(); ++slot) {
      const quint32 bitmap = qFromLittleEndian<quint32>(map.data() + 1 + 4 * slot);
      if (bitmap == 0) continue;
      if (bitmap >= file_.pageCount() || file_.type(bitmap) != kBitmapPage) return damagedMap();
      if (auto failure = marked(file_.page(bitmap).sliced(kBitmapPageBits),
                                static_cast<quint32>(slot) * kPagesPerBitmap)) {
        return failure;
      }
    }
    return std::nullopt;
  }

  // Every page whose bit is set in `bits` (bit i standing for page first + i).
  std::optional<QString> marked(QByteArrayView bits, quint32 first) const {
    for (qsizetype byte = 0; byte < bits.size(); ++byte) {
      for (int bit = 0; bit < 8; ++bit) {
        if (!(bits[byte] & (1 << bit))) continue;
        const quint64 page = quint64{first} + byte * 8 + bit;
        if (page >= file_.pageCount()) {
          return QStringLiteral("page %1 of the table on page %2 lies beyond the end of the file")
              .arg(page)
              .arg(definitionPage_);
        }
        const QByteArrayView bytes = file_.page(static_cast<quint32>(page));
        if (bytes[0] != kDataPage ||
            qFromLittleEndian<quint32>(bytes.data() + kDataPageOwner) != definitionPage_) {
          return QStringLiteral("page %1 of the table on page %2 is not one of its data pages")
              .arg(page)
              .arg(definitionPage_);
        }
      }
    }
    return std::nullopt;
  }

  QString damagedMap() const {
    return QStringLiteral("the page map of the table on page %1 is damaged").arg(definitionPage_);
  }

  const PageFile& file_;
  const quint32 definitionPage_;
};

}  // namespace

std::optional<QString> CheckJet4TablePageMap(QByteArrayView file, quint32 definitionPage) {
  const PageFile pages(file);
  return MapCheck(pages, definitionPage).run();
}

}  // namespace tarvelo
