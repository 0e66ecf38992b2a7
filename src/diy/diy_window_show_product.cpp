// Choosing a product from outside the window, as a user would choose it: the platform where the
// row's list depends on it, then the brand and the model.
#include "diy/diy_window.h"

namespace tarvelo {
namespace {

bool Lists(const DiyList& list, const QString& text) {
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (list.text(i) == text) return true;
  }
  return false;
}

// Chooses the exact text in a filled combo; false when it is not listed.
bool ChooseText(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return false;
  combo->setCurrentIndex(index);
  return true;
}

}  // namespace

bool DiyWindow::showProduct(DiyRowId id, const QString& brand, const QString& model) {
  DiyRowControls& controls = rowControls(id);
  if (id == DiyRowId::kMainboard || id == DiyRowId::kCpu) {
    QComboBox* platforms = controls_.组合框1;
    const auto lists = [&](int index) {
      const QString platform = platforms->itemText(index);
      return Lists(id == DiyRowId::kCpu ? catalogue_.cpuModels(platform)
                                        : catalogue_.mainboardModels(brand, platform),
                   model);
    };
    // The platform already chosen, when it lists the model, keeps the other rows' choices;
    // else the first platform that lists it, as the user would find it going down the list.
    if (platforms->currentIndex() < 0 || !lists(platforms->currentIndex())) {
      int found = -1;
      for (int i = 0; i < platforms->count() && found < 0; ++i) {
        if (lists(i)) found = i;
      }
      if (found < 0) return false;
      platforms->setCurrentIndex(found);
      choosePlatform();
    }
  }
  if (controls.brand != nullptr) {
    if (!ChooseText(controls.brand, brand)) return false;
    chooseBrand(id);
  }
  if (!ChooseText(controls.model, model)) return false;
  chooseModel(id);
  return true;
}

}  // namespace tarvelo
