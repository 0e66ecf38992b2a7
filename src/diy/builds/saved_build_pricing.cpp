#include "diy/builds/saved_build_pricing.h"

#include "base/number_text.h"
#include "diy/diy_catalogue.h"
#include "diy/diy_pricing.h"

#include <QRegularExpression>
#include <QStringList>

namespace tarvelo {

namespace {

bool Listed(const DiyList& list, const QString& text) {
  if (text.isEmpty()) return false;
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (list.text(i) == text) return true;
  }
  return false;
}

// The brands the row's brand combo offers once the platform is chosen.
DiyList BrandChoices(DiyCatalogue& catalogue, const DiyRow& row, const QString& platform) {
  return row.id == DiyRowId::kMainboard ? catalogue.mainboardBrands(platform)
                                        : catalogue.brands(row);
}

// The models the row's model combo offers for the platform and brand.
DiyList ModelChoices(DiyCatalogue& catalogue, const DiyRow& row, const QString& platform,
                     const QString& brand) {
  switch (row.id) {
    case DiyRowId::kMainboard:
      return catalogue.mainboardModels(brand, platform);
    case DiyRowId::kCpu:
      return catalogue.cpuModels(platform);
    default:
      return row.brandCombo ? catalogue.modelsOfBrand(row, brand) : catalogue.allModels(row);
  }
}

// Whole numbers only: the configurator's totals are.
bool IsWholeNumber(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
  return whole.match(text).hasMatch();
}

}  // namespace

PricedBuild PriceBuild(DiyCatalogue& catalogue, const PriceMarkups& markups,
                       const DiyBuild& build) {
  // As in the window: a platform no longer listed is no platform, a brand no longer listed no
  // brand, and a row without a listed model is looked up without one.
  const QString platform =
      Listed(catalogue.platforms(), build.platform) ? build.platform : QString();
  PricedBuild priced;
  QStringList subtotals;
  for (const DiyRow& row : kDiyRows) {
    const DiyBuildRow& saved = build.rows[static_cast<std::size_t>(row.id)];
    QString brand = saved.brand;
    if (row.brandCombo && !Listed(BrandChoices(catalogue, row, platform), brand)) brand.clear();
    const bool listed = (!row.brandCombo || !brand.isEmpty()) &&
                        Listed(ModelChoices(catalogue, row, platform, brand), saved.model);
    if (!listed && !saved.model.isEmpty()) priced.gone.push_back(row.id);
    const DiyComponent component =
        catalogue.component(row, brand, listed ? saved.model : QString());
    const QString price =
        MarkedUpPrice(component.price, row.markup ? markups[*row.markup] : QString());
    subtotals.append(SubtotalText(price, saved.quantity));
  }
  priced.total = TotalText(subtotals);
  return priced;
}

QString TotalDifference(const QString& then, const QString& now) {
  if (!IsWholeNumber(then) || !IsWholeNumber(now)) return {};
  const qint64 difference = now.toLongLong() - then.toLongLong();
  return difference > 0 ? QStringLiteral("+%1").arg(difference) : QString::number(difference);
}

QString GoneModelsText(const DiyBuild& build, const std::vector<DiyRowId>& gone) {
  QStringList names;
  for (const DiyRowId id : gone) {
    const DiyBuildRow& row = build.rows[static_cast<std::size_t>(id)];
    QString label = QString::fromUtf8(DiyRowOf(id).label);
    label.remove(QLatin1Char(' '));
    names.append(QStringList{label, row.brand, row.model}
                     .filter(QRegularExpression(QStringLiteral(".")))
                     .join(u' '));
  }
  return names.join(QStringLiteral("、"));
}

}  // namespace tarvelo
