#include "search/search_query.h"

namespace tarvelo {
namespace {

// The trigram tokenizer indexes runs of three characters: a shorter term has no trigram.
constexpr qsizetype kShortestIndexedTerm = 3;

qsizetype CharacterCount(const QString& text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate()) ++count;
  }
  return count;
}

QString QuotedFtsString(const QString& term) {
  return QLatin1Char('"') + QString(term).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
         QLatin1Char('"');
}

}  // namespace

QString FoldSearchText(const QString& text) {
  return text.normalized(QString::NormalizationForm_KC).toLower();
}

QuickSearchQuery ParseQuickSearch(const QString& typed) {
  QuickSearchQuery query;
  QStringList longTerms;
  QString folded = FoldSearchText(typed);
  // A tab or line break pasted with a model separates terms as a space does.
  for (QChar& character : folded) {
    if (character.isSpace()) character = QLatin1Char(' ');
  }
  for (const QString& term : folded.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (CharacterCount(term) >= kShortestIndexedTerm) {
      longTerms << QuotedFtsString(term);
    } else {
      query.shortTerms << term;
    }
  }
  query.match = longTerms.join(QLatin1Char(' '));
  return query;
}

QString QuickSearchSql(const QuickSearchQuery& query) {
  QString sql =
      QStringLiteral("SELECT p.source, p.brand, p.model, p.warranty, p.price FROM products AS p");
  QStringList conditions;
  if (!query.match.isEmpty()) {
    // The index gives its rows in rowid order, which is the catalogue's: the limit ends the walk.
    sql += QStringLiteral(" JOIN product_text ON product_text.rowid = p.id");
    conditions << QStringLiteral("product_text MATCH ?");
  }
  const QString order =
      query.match.isEmpty() ? QStringLiteral("p.id") : QStringLiteral("product_text.rowid");
  for (qsizetype i = 0; i < query.shortTerms.size(); ++i) {
    conditions << QStringLiteral("instr(p.folded, ?) > 0");
  }
  sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
  sql += QStringLiteral(" ORDER BY %1 LIMIT ?").arg(order);
  return sql;
}

}  // namespace tarvelo
