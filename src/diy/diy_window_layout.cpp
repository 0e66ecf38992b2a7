/*
 * Creates the configurator window's controls from tables of specs and hands back typed pointers to
 * them. CreateDiyWindowControls runs three creation passes, fixed controls, component rows, then
 * what lies after the rows, and afterwards looks each control up again by its name.
 * RowControlSpecs expands kDiyRows into the specs of the middle pass, and FindRowControls repeats
 * its names for the lookup. Both sides therefore have to agree on every name and on which rows
 * lack a brand combo or a preview button.
 */
#include "diy/diy_window_layout.h"

#include <QByteArray>

#include <deque>
#include <vector>

namespace tarvelo {

namespace {

// The specs of the component rows, built from kDiyRows; owns the generated names.
class RowControlSpecs {
 public:
  RowControlSpecs() {
    for (std::size_t index = 0; index < kDiyRowCount; ++index) addRow(kDiyRows[index], index);
  }

  // The specs point into names_, so they may be used only while this object lives.
  const std::vector<ControlSpec>& specs() const { return specs_; }

  static QByteArray labelName(const DiyRow& row) { return "标签_" + QByteArray(row.key); }
  static QByteArray editName(const DiyRow& row, int digit) {
    return "编辑框_" + QByteArray(row.key) + QByteArray::number(digit);
  }

 private:
  void addRow(const DiyRow& row, std::size_t index) {
    // Rows are placed by index alone: the graphics row, index 4, gets top 40 + 4 * 24 = 136 and
    // ends at 158, two pixels above the next row.
    const int top = kFirstRowTop + static_cast<int>(index) * kRowPitch;
    const auto place = [top](int left, int width) { return QRect(left, top, width, kRowHeight); };
    add(labelName(row), ControlKind::Label, place(kRowLabelLeft, kRowLabelWidth), row.label);
    if (row.brandCombo) {
      add(row.brandCombo, ControlKind::ComboBox, place(kBrandComboLeft, kBrandComboWidth));
    }
    add(row.modelCombo, ControlKind::ComboBox, place(kModelComboLeft, row.modelComboWidth));
    if (row.previewButton) {
      add(row.previewButton, ControlKind::Button, place(kPreviewButtonLeft, kRowButtonWidth),
          kPreviewCaption);
    }
    add(row.copyButton, ControlKind::Button, place(kCopyButtonLeft, kRowButtonWidth), kCopyCaption);
    add(editName(row, 3), ControlKind::EditBox, place(kWarrantyLeft, kWarrantyWidth));
    add(editName(row, 4), ControlKind::EditBox, place(kUnitPriceLeft, kUnitPriceWidth));
    // DiyWindow connects textChanged only after creation, so this initial text computes no
    // subtotal.
    add(editName(row, 5), ControlKind::EditBox, place(kQuantityLeft, kQuantityWidth),
        kInitialQuantity);
    add(editName(row, 6), ControlKind::EditBox, place(kSubtotalLeft, kSubtotalWidth));
  }

  void add(const QByteArray& name, ControlKind kind, const QRect& place, const char* text = "") {
    // A deque keeps the names where they are while it grows.
    names_.push_back(name);
    // The name points at the copy in names_, since generated names are temporaries in addRow; the
    // text is not copied and must outlive the specs, as the literals passed here do.
    specs_.push_back({names_.back().constData(), kind, "分组框2", place, text});
  }

  std::deque<QByteArray> names_;
  std::vector<ControlSpec> specs_;
};

// Optional controls the row lacks stay nullptr, which callers test before use.
DiyRowControls FindRowControls(const QWidget* window, const DiyRow& row) {
  DiyRowControls controls;
  controls.label = CreatedControl<QLabel>(window, RowControlSpecs::labelName(row).constData());
  if (row.brandCombo) controls.brand = CreatedControl<QComboBox>(window, row.brandCombo);
  controls.model = CreatedControl<QComboBox>(window, row.modelCombo);
  if (row.previewButton) controls.preview = CreatedControl<QPushButton>(window, row.previewButton);
  controls.copy = CreatedControl<QPushButton>(window, row.copyButton);
  const auto edit = [&](int digit) {
    return CreatedControl<QLineEdit>(window, RowControlSpecs::editName(row, digit).constData());
  };
  controls.warranty = edit(3);
  controls.unitPrice = edit(4);
  controls.quantity = edit(5);
  controls.subtotal = edit(6);
  return controls;
}

}  // namespace

DiyWindowControls CreateDiyWindowControls(QWidget* window) {
  CreateControls(window, kDiyWindowControls);
  // The temporary lives until the end of this statement, which keeps the names valid throughout
  // the call. The rows name 分组框2 as parent, and the pass before creates it.
  CreateControls(window, RowControlSpecs().specs());
  CreateControls(window, kDiyWindowControlsAfterRows);

  DiyWindowControls controls;
  controls.透明标签1 = CreatedControl<QLabel>(window, "透明标签1");
  controls.组合框1 = CreatedControl<QComboBox>(window, "组合框1");
  controls.透明标签2 = CreatedControl<QLabel>(window, "透明标签2");
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.分组框2 = CreatedControl<QGroupBox>(window, "分组框2");
  const char* const heads[] = {"透明标签3", "透明标签4", "透明标签5",
                               "透明标签6", "透明标签7", "透明标签8"};
  // The loop is bounded by columnHeads, so heads needs a name for each of its slots.
  for (std::size_t i = 0; i < controls.columnHeads.size(); ++i) {
    controls.columnHeads[i] = CreatedControl<QLabel>(window, heads[i]);
  }
  for (std::size_t i = 0; i < kDiyRowCount; ++i) {
    // Index i equals the row's DiyRowId, which lets DiyWindow::rowControls index by id.
    controls.rows[i] = FindRowControls(window, kDiyRows[i]);
  }
  controls.图片框_机箱图片 = CreatedControl<QLabel>(window, "图片框_机箱图片");
  controls.按钮_取消预览 = CreatedControl<QPushButton>(window, "按钮_取消预览");
  controls.透明标签状态 = CreatedControl<QLabel>(window, "透明标签状态");
  controls.透明标签9 = CreatedControl<QLabel>(window, "透明标签9");
  controls.编辑框_总计 = CreatedControl<QLineEdit>(window, "编辑框_总计");
  controls.按钮_保存配置 = CreatedControl<QPushButton>(window, "按钮_保存配置");
  controls.透明标签15 = CreatedControl<QLabel>(window, "透明标签15");
  controls.超级链接框5 = CreatedControl<HyperlinkBox>(window, "超级链接框5");
  return controls;
}

}  // namespace tarvelo
