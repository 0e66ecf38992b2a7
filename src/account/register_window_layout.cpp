/*
 * Creates the registration window's controls from kRegisterWindowControls and returns typed
 * pointers to them for the window's code.
 */
#include "account/register_window_layout.h"

namespace tarvelo {

RegisterWindowControls CreateRegisterWindowControls(QWidget* window) {
  // The controls have to exist before they are fetched by name. Names are shared with the login
  // window, where 编辑框1 is the account and not the user name, so creation and lookups must use the
  // same window.
  CreateControls(window, kRegisterWindowControls);
  RegisterWindowControls controls;
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.分组框2 = CreatedControl<QGroupBox>(window, "分组框2");
  controls.编辑框1 = CreatedControl<QLineEdit>(window, "编辑框1");
  controls.分组框3 = CreatedControl<QGroupBox>(window, "分组框3");
  controls.编辑框2 = CreatedControl<QLineEdit>(window, "编辑框2");
  controls.分组框4 = CreatedControl<QGroupBox>(window, "分组框4");
  controls.编辑框3 = CreatedControl<QLineEdit>(window, "编辑框3");
  controls.分组框5 = CreatedControl<QGroupBox>(window, "分组框5");
  controls.编辑框4 = CreatedControl<QLineEdit>(window, "编辑框4");
  controls.分组框6 = CreatedControl<QGroupBox>(window, "分组框6");
  controls.编辑框5 = CreatedControl<QLineEdit>(window, "编辑框5");
  controls.分组框7 = CreatedControl<QGroupBox>(window, "分组框7");
  controls.编辑框6 = CreatedControl<QLineEdit>(window, "编辑框6");
  controls.按钮1 = CreatedControl<QPushButton>(window, "按钮1");
  controls.按钮2 = CreatedControl<QPushButton>(window, "按钮2");
  // A fixed hint text; the window's code neither reads nor changes it.
  controls.标签1 = CreatedControl<QLabel>(window, "标签1");
  return controls;
}

}  // namespace tarvelo
