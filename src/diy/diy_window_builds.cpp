// Reading the rows' choices as a build and choosing a build again, for the saved builds.
#include "diy/diy_window.h"

namespace tarvelo {

namespace {

// What the warranty box of a row says when its model is no longer listed.
constexpr char kGoneModelText[] = "已下架";

// Selects `text` in the combo's list; false, leaving no selection, when the list lacks it.
bool SelectListed(QComboBox* combo, const QString& text) {
  const int index = text.isEmpty() ? -1 : combo->findText(text);
  combo->setCurrentIndex(index);
  return index >= 0;
}

}  // namespace

DiyBuild DiyWindow::currentBuild() const {
  DiyBuild build;
  build.platform = controls_.组合框1->currentText();
  for (std::size_t i = 0; i < kDiyRowCount; ++i) {
    const DiyRowControls& row = controls_.rows[i];
    build.rows[i] = {row.brand ? row.brand->currentText() : QString(), row.model->currentText(),
                     row.quantity->text()};
  }
  build.total = controls_.编辑框_总计->text();
  return build;
}

std::vector<DiyRowId> DiyWindow::restoreBuild(const DiyBuild& build) {
  // A platform no longer listed leaves the mainboard and CPU lists empty.
  SelectListed(controls_.组合框1, build.platform);
  choosePlatform();
  std::vector<DiyRowId> gone;
  for (const DiyRow& row : kDiyRows) {
    const DiyBuildRow& saved = build.rows[static_cast<std::size_t>(row.id)];
    DiyRowControls& controls = rowControls(row.id);
    if (controls.brand) {
      if (SelectListed(controls.brand, saved.brand)) {
        chooseBrand(row.id);
      } else {
        fillUnselected(controls.model, {});
      }
    }
    const bool listed = SelectListed(controls.model, saved.model);
    chooseModel(row.id);
    if (!listed && !saved.model.isEmpty()) {
      controls.warranty->setText(QString::fromUtf8(kGoneModelText));
      gone.push_back(row.id);
    }
    controls.quantity->setText(saved.quantity);
    // Also where the quantity text stayed as it was: a gone row counts 0.
    updateSubtotal(row.id);
  }
  updateTotal();
  return gone;
}

}  // namespace tarvelo
