#pragma once

#include <QString>
#include <QStringList>

namespace tarvelo {

// The quick search's rule for what the user types: terms separated by spaces, each a substring
// of the product's brand and model, all of them required. Terms of three characters or more are
// looked up in the trigram index; shorter ones cannot be, and filter the rows the longer terms
// found, or, when every term is short, the whole catalogue in its order (a scan that stops once
// the shown rows are found).
struct QuickSearchQuery {
  QString match;           // the FTS5 expression of the long terms; empty when there are none
  QStringList shortTerms;  // folded, each required as a substring

  bool isEmpty() const { return match.isEmpty() && shortTerms.isEmpty(); }
  friend bool operator==(const QuickSearchQuery&, const QuickSearchQuery&) = default;
};

// Text as it is indexed and compared: compatibility forms unified (full-width letters, digits
// and spaces as their plain forms) and in lower case.
QString FoldSearchText(const QString& text);

// What the user typed, as a query. Each long term is one quoted FTS5 string, so that quotes,
// operators and other FTS5 syntax typed by the user stay plain text.
QuickSearchQuery ParseQuickSearch(const QString& typed);

// The statement that answers a non-empty query over the search index, rows in catalogue order.
// Its parameters: the match expression when there is one, then each short term, then the
// number of rows to give.
QString QuickSearchSql(const QuickSearchQuery& query);

}  // namespace tarvelo
