/*
 * Creates the login window's controls from kLoginWindowControls and returns typed pointers to
 * them, so that the window's code needs no lookups by name.
 */
#include "account/login_window_layout.h"

namespace tarvelo {

LoginWindowControls CreateLoginWindowControls(QWidget* window) {
  // Must run first: the lookups below fetch by name what this call creates.
  CreateControls(window, kLoginWindowControls);
  LoginWindowControls controls;
  controls.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  controls.透明标签1 = CreatedControl<QLabel>(window, "透明标签1");
  controls.编辑框1 = CreatedControl<QLineEdit>(window, "编辑框1");
  controls.透明标签2 = CreatedControl<QLabel>(window, "透明标签2");
  controls.编辑框2 = CreatedControl<QLineEdit>(window, "编辑框2");
  controls.按钮1 = CreatedControl<QPushButton>(window, "按钮1");
  controls.按钮2 = CreatedControl<QPushButton>(window, "按钮2");
  return controls;
}

}  // namespace tarvelo
