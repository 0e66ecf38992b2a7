/*
 * Gives the information pages their common shape: one fixed size, controls made from a table, and
 * the skin over the window and its group boxes.
 */
#include "pages/page_window.h"

#include <QGroupBox>

#include "skin/skin_engine.h"

namespace tarvelo {
namespace {

constexpr Colour kGroupTint = 0xFFFFFF;

}  // namespace

void SetUpPageWindow(QWidget* window, const char* title, std::span<const ControlSpec> controls,
                     std::span<const PageGroupBox> groupBoxes, ControlFactory browsers) {
  window->setWindowTitle(QString::fromUtf8(title));
  window->resize(kPageWindowWidth, kPageWindowHeight);
  CreateControls(window, controls, browsers);
  SkinOptions options;
  options.sizable = false;
  InstallSkin(window, options);
  // The boxes are looked up by name, so CreateControls must have run and each name must stand in
  // `controls`.
  for (const PageGroupBox& group : groupBoxes) {
    SkinContainer(CreatedControl<QGroupBox>(window, group.name), true, kGroupTint, group.alpha);
  }
}

}  // namespace tarvelo
