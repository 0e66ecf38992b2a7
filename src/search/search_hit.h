#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "search/search_tables.h"

namespace tarvelo {

// A product the quick search found, as the catalogue holds it.
struct SearchHit {
  const SearchTable* table = nullptr;
  QString brand;  // empty in tables searched by model alone
  QString model;
  QString warranty;
  QString price;  // as stored, before any markup

  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};
using SearchHits = std::vector<SearchHit>;

// The columns of the result list, in order.
inline constexpr const char* kSearchResultColumns[] = {"类别", "品牌", "型号", "保修", "价格"};

// A hit's texts under kSearchResultColumns, the price with this member's markup.
QStringList SearchHitTexts(const SearchHit& hit, const PriceMarkups& markups);

// Rows of those texts as copied: one line each, the columns separated by tabs.
QString SearchHitsText(const std::vector<QStringList>& rows);

}  // namespace tarvelo
