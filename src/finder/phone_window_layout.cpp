/*
 * Creates the window's controls from the tables in the header and returns pointers to those the
 * window's code uses. CreateControls has to run first, since the lookups by name and the filter
 * groups' check boxes need the widgets it makes.
 */
#include "finder/phone_window_layout.h"

namespace tarvelo {

PhoneWindowControls CreatePhoneWindowControls(QWidget* window) {
  // ResultListControl makes the report list a QTreeView, the type its lookup below asks for.
  CreateControls(window, kPhoneWindowControls, ResultListControl);
  PhoneWindowControls controls;
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.分组框16 = CreatedControl<QGroupBox>(window, "分组框16");
  controls.分组框20 = CreatedControl<QGroupBox>(window, "分组框20");
  controls.按钮6 = CreatedControl<QPushButton>(window, "按钮6");
  controls.超级列表框_手机列表 = CreatedControl<QTreeView>(window, "超级列表框_手机列表");
  controls.图片框4 = CreatedControl<QLabel>(window, "图片框4");
  controls.透明标签30 = CreatedControl<QLabel>(window, "透明标签30");
  // A description runs over several lines.
  controls.透明标签30->setWordWrap(true);
  controls.透明标签30->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetResultListColumns(controls.超级列表框_手机列表, kPhoneListColumns);
  for (std::size_t group = 0; group < kPhoneGroupCount; ++group) {
    controls.groups[group] =
        CreateFilterGroupControls(window, kPhoneGroups[group], kPhoneFirstBox, kPhoneLineStep);
  }
  return controls;
}

}  // namespace tarvelo
