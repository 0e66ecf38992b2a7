// Showing one notebook from outside the window: listed alone, selected, its details shown.
#include "catalogue/price_db_record_set.h"
#include "finder/notebook_filters.h"
#include "finder/notebook_window.h"
#include "finder/result_list.h"
#include "finder/result_list_choice.h"

namespace tarvelo {

bool NotebookWindow::showProduct(const QString& brand, const QString& model) {
  const bool byBrand = !brand.isEmpty();
  setup_.records.SelectSql(ListedColumnsSelect(listReading(), kNotebookTable,
                                               byBrand ? QStringLiteral("品牌 = ? and 型号 = ?")
                                                       : QStringLiteral("型号 = ?")),
                           byBrand ? QStringList{brand, model} : QStringList{model});
  fillList();
  return SelectFirstResult(controls_.超级列表框1);
}

}  // namespace tarvelo
