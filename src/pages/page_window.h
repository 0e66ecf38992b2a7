#pragma once

#include <QWidget>

#include <span>

#include "platform/control_table.h"

namespace tarvelo {

// Every information page opens at this size and cannot be resized.
inline constexpr int kPageWindowWidth = 882;
inline constexpr int kPageWindowHeight = 551;

// A group box of a page with the alpha of the white tint the skin lays inside it.
struct PageGroupBox {
  const char* name;
  int alpha;
};

// Titles and sizes an information page, creates its controls (its web browsers by `browsers`) and
// puts it and its group boxes under the skin.
void SetUpPageWindow(QWidget* window, const char* title, std::span<const ControlSpec> controls,
                     std::span<const PageGroupBox> groupBoxes, ControlFactory browsers = nullptr);

}  // namespace tarvelo
