/*
 * Lays out a filter group's check boxes from its spec, creates them, collects the controls by name
 * and ties their clicks to the group's state. Widths are estimated from the caption's characters,
 * so the layout needs no font metrics. Creation must come before connecting, which works on the
 * collected pointers and relies on their being in spec order.
 */
#include "finder/filter_group_controls.h"

namespace tarvelo {

namespace {

// The indicator with its gap, the width of a narrow and of a wide character, and the space
// between two boxes.
constexpr int kIndicatorWidth = 24;
constexpr int kNarrowCharWidth = 8;
constexpr int kWideCharWidth = 13;
constexpr int kBoxGap = 8;
constexpr int kBoxHeight = 20;

}  // namespace

int FilterBoxWidth(const char* caption) {
  int width = kIndicatorWidth;
  for (const QChar c : QString::fromUtf8(caption)) {
    // Code units from 0x2E80 up, where the CJK blocks begin, count as wide: 联想ThinkPad takes 24 +
    // 2 * 13 + 8 * 8 = 114 pixels.
    width += c.unicode() < 0x2E80 ? kNarrowCharWidth : kWideCharWidth;
  }
  return width;
}

std::vector<ControlSpec> FilterBoxControls(const FilterGroupSpec& spec, QPoint firstBox,
                                           int lineStep) {
  std::vector<ControlSpec> controls;
  QPoint at = firstBox;
  for (const FilterBox& box : spec.boxes) {
    // The step is added to the current line, not the first: from (10, 10) with a step of 24, the
    // next line starts at (10, 34).
    if (box.startsLine) at = QPoint(firstBox.x(), at.y() + lineStep);
    const int width = FilterBoxWidth(box.caption);
    controls.push_back({box.name, ControlKind::CheckBox, spec.groupBox,
                        QRect(at, QSize(width, kBoxHeight)), box.caption});
    at.rx() += width + kBoxGap;
  }
  return controls;
}

FilterGroupControls CreateFilterGroupControls(QWidget* window, const FilterGroupSpec& spec,
                                              QPoint firstBox, int lineStep) {
  CreateControls(window, FilterBoxControls(spec, firstBox, lineStep));
  FilterGroupControls controls;
  controls.groupBox = CreatedControl<QGroupBox>(window, spec.groupBox);
  if (spec.toggleButton != nullptr) {
    controls.toggleButton = CreatedControl<QPushButton>(window, spec.toggleButton);
  }
  for (const FilterBox& box : spec.boxes) {
    QCheckBox* control = CreatedControl<QCheckBox>(window, box.name);
    control->setChecked(QByteArrayView(box.caption) == QByteArrayView(kAnyCaption));
    controls.boxes.push_back(control);
  }
  return controls;
}

void ConnectFilterGroup(FilterGroup& group, const FilterGroupControls& controls) {
  for (std::size_t i = 0; i < controls.boxes.size(); ++i) {
    // A click has toggled the box already; Choose does not look at its state.
    QObject::connect(controls.boxes[i], &QCheckBox::clicked, controls.groupBox,
                     [&group, controls, i] {
                       // setChecked does not emit clicked, so unchecking the others cannot run
                       // this handler again. The lambda copies the controls but refers to the
                       // group, which must outlive the connection.
                       for (const std::size_t other : group.Choose(i)) {
                         controls.boxes[other]->setChecked(false);
                       }
                       if (controls.toggleButton != nullptr) {
                         controls.toggleButton->setText(group.buttonCaption());
                       }
                     });
  }
}

}  // namespace tarvelo
