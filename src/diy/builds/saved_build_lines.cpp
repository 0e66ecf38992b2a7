/*
 * Turns saved builds and their present prices into rows of text cells, and joins such rows into
 * tab-separated text.
 */
#include "diy/builds/saved_build_lines.h"

namespace tarvelo {

QStringList SavedBuildLine(const SavedBuild& saved, const PricedBuild& today) {
  // The cells must keep the order of kSavedBuildColumns, since SavedBuildsText puts those heads
  // above them.
  return {saved.name,
          saved.saved.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
          saved.build.total,
          today.total,
          TotalDifference(saved.build.total, today.total),
          GoneModelsText(saved.build, today.gone)};
}

QString SavedBuildsText(const std::vector<QStringList>& lines) {
  QStringList heads;
  for (const char* column : kSavedBuildColumns) heads << QString::fromUtf8(column);
  QStringList text{heads.join(u'\t')};
  for (const QStringList& line : lines) text << line.join(u'\t');
  return text.join(u'\n');
}

}  // namespace tarvelo
