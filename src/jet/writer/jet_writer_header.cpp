/*
 * Builds the first page of a new file: the plain fields go into a zeroed page, then the header
 * mask is applied, and the password is stored last. The result is empty if either of the last two
 * steps fails.
 */
#include "jet/writer/jet_writer_header.h"

#include <QtEndian>

#include <cstdint>

#include "jet/jet_header.h"
#include "jet/writer/jet_writer_catalog.h"
#include "jet/writer/jet_writer_pages.h"

namespace tarvelo::jet {
namespace {

// Field places and the values the engine writes into a fresh Jet 4 file.
constexpr uint32_t kJet4Version = 1;
constexpr qsizetype kVersionOffset = 0x14;
constexpr qsizetype kFormatTableOffset = 0x18;
constexpr uint8_t kFormatTable[] = {0, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0,
                                    3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
constexpr qsizetype kCodePageOffset = 0x3C;
constexpr uint16_t kCodePage = 1252;
constexpr qsizetype kEngineStampOffset = 0x6A;
// The type sets how many bytes are written. These four end at 0x6E, where the sort order begins,
// so a wider type would run into it.
constexpr uint32_t kEngineStamp = 0x11A6;
constexpr qsizetype kSortOrderOffset = 0x6E;
constexpr uint32_t kGeneralSortOrder = 0x0409;
constexpr qsizetype kCreationDateOffset = 0x72;
constexpr qsizetype kFileStampOffset = 0x98;
constexpr uint32_t kFileStamp = 0x0654;
constexpr qsizetype kEngineVersionOffset = 0x9C;
constexpr qsizetype kFillerOffset = 0xE00;

}  // namespace

std::optional<QByteArray> MakeJetHeaderPage(const QDateTime& created, const QString& password) {
  QByteArray page(kJet4PageSize, '\0');
  page[1] = 0x01;
  // The length of 16 is given so that the closing zero is part of the text; the field ends at
  // 0x14, where the version starts.
  page.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
  qToLittleEndian(kJet4Version, page.data() + kVersionOffset);
  // Old and new lengths are equal, here and in the other replacements, so the page keeps its size.
  page.replace(kFormatTableOffset, sizeof kFormatTable, reinterpret_cast<const char*>(kFormatTable),
               sizeof kFormatTable);
  qToLittleEndian(kCodePage, page.data() + kCodePageOffset);
  qToLittleEndian(kEngineStamp, page.data() + kEngineStampOffset);
  qToLittleEndian(kGeneralSortOrder, page.data() + kSortOrderOffset);
  qToLittleEndian(JetDate(created), page.data() + kCreationDateOffset);
  qToLittleEndian(kFileStamp, page.data() + kFileStampOffset);
  page.replace(kEngineVersionOffset, 4, QByteArray("4.0\0", 4));
  // Sets the second byte of each pair up to the page's end, leaving the first at zero.
  for (qsizetype at = kFillerOffset; at < kJet4PageSize; at += 2) page[at + 1] = 0x01;

  // The password field holds the mask even when empty, so it is written in every case.
  if (!ToggleJetHeaderMask(page) || !WriteJetPassword(page, password)) return std::nullopt;
  return page;
}

}  // namespace tarvelo::jet
