#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPoint>
#include <QPushButton>

#include <vector>

#include "finder/filter_group.h"
#include "platform/control_table.h"

namespace tarvelo {

// The check boxes of a group as controls: left to right from `firstBox` inside the group box,
// each as wide as its caption needs; a box that starts a line goes `lineStep` lower, back at the
// left.
std::vector<ControlSpec> FilterBoxControls(const FilterGroupSpec& spec, QPoint firstBox,
                                           int lineStep);

// The width of a check box with that caption: the indicator and the text, wide characters
// counted twice as wide as narrow ones.
int FilterBoxWidth(const char* caption);

// A group's controls, as the window found them after creating them.
struct FilterGroupControls {
  QGroupBox* groupBox = nullptr;
  QPushButton* toggleButton = nullptr;  // nullptr: the group has none
  std::vector<QCheckBox*> boxes;        // in the spec's order
};

// Creates the check boxes of `spec` (its group box exists already) and finds the group's controls;
// every "不限" box starts checked.
FilterGroupControls CreateFilterGroupControls(QWidget* window, const FilterGroupSpec& spec,
                                              QPoint firstBox, int lineStep);

// Wires each box's click to Choose: the boxes it names are unchecked and the toggle button shows
// the group's caption.
void ConnectFilterGroup(FilterGroup& group, const FilterGroupControls& controls);

}  // namespace tarvelo
