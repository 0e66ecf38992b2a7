/*
 * Creates the window's controls from the layout table, then looks them up by name and keeps the
 * pointers for the window's code. The names must match the table exactly: they are plain strings,
 * so the compiler does not notice a difference. The table comes first because it holds the group
 * boxes in which the filter groups' check boxes are then placed.
 */
#include "finder/notebook_window_layout.h"

namespace tarvelo {

NotebookWindowControls CreateNotebookWindowControls(QWidget* window) {
  CreateControls(window, kNotebookWindowControls, ResultListControl);
  NotebookWindowControls controls;
  controls.分组框13 = CreatedControl<QGroupBox>(window, "分组框13");
  controls.分组框4 = CreatedControl<QGroupBox>(window, "分组框4");
  controls.分组框3 = CreatedControl<QGroupBox>(window, "分组框3");
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.分组框12 = CreatedControl<QGroupBox>(window, "分组框12");
  controls.按钮2 = CreatedControl<QPushButton>(window, "按钮2");
  controls.编辑框1 = CreatedControl<QLineEdit>(window, "编辑框1");
  controls.按钮1 = CreatedControl<QPushButton>(window, "按钮1");
  controls.超级列表框1 = CreatedControl<QTreeView>(window, "超级列表框1");
  controls.图片框1 = CreatedControl<QLabel>(window, "图片框1");
  controls.透明标签_型号 = CreatedControl<QLabel>(window, "透明标签_型号");
  controls.透明标签_价格 = CreatedControl<QLabel>(window, "透明标签_价格");
  controls.透明标签_处理器 = CreatedControl<QLabel>(window, "透明标签_处理器");
  controls.透明标签_硬盘容量 = CreatedControl<QLabel>(window, "透明标签_硬盘容量");
  controls.透明标签_显卡芯片 = CreatedControl<QLabel>(window, "透明标签_显卡芯片");
  controls.透明标签_屏幕尺寸 = CreatedControl<QLabel>(window, "透明标签_屏幕尺寸");
  controls.透明标签_显存容量 = CreatedControl<QLabel>(window, "透明标签_显存容量");
  controls.透明标签_电脑重量 = CreatedControl<QLabel>(window, "透明标签_电脑重量");
  SetResultListColumns(controls.超级列表框1, kNotebookListColumns);
  for (std::size_t group = 0; group < kNotebookGroupCount; ++group) {
    const bool brand = group == kBrandGroup;
    // The line step is passed for each group but takes effect only in the brand group, the one
    // with a box that starts a line: 七喜, placed at y = 10 + 24 = 34.
    controls.groups[group] = CreateFilterGroupControls(
        window, kNotebookGroups[group], brand ? kBrandFirstBox : kNotebookFirstBox, kBrandLineStep);
  }
  return controls;
}

}  // namespace tarvelo
