// Showing one phone from outside the window: listed alone, selected, its details shown.
#include "catalogue/price_db_record_set.h"
#include "finder/phone_filters.h"
#include "finder/phone_window.h"
#include "finder/result_list.h"
#include "finder/result_list_choice.h"

namespace tarvelo {

bool PhoneWindow::showProduct(const QString& brand, const QString& model) {
  // The list's columns as 筛选 reads them, prices as stored.
  const ResultRowReading reading{{"机型", "系统", "价格"}, 1, std::nullopt};
  const bool byBrand = !brand.isEmpty();
  setup_.records.SelectSql(ListedColumnsSelect(reading, kPhoneTable,
                                               byBrand ? QStringLiteral("品牌 = ? and 机型 = ?")
                                                       : QStringLiteral("机型 = ?")),
                           byBrand ? QStringList{brand, model} : QStringList{model});
  FillResultList(controls_.超级列表框_手机列表, ReadResultRows(setup_.records, reading));
  return SelectFirstResult(controls_.超级列表框_手机列表);
}

}  // namespace tarvelo
