#pragma once

#include <QString>

#include <cstddef>
#include <span>
#include <vector>

namespace tarvelo {

// One check box of a filter group: its control name and caption. A box that acts narrows the
// group to the rows whose column holds its caption; the group's first box is always "不限".
struct FilterBox {
  const char* name;
  const char* caption;
  bool acts = true;
  bool startsLine = false;  // begins a second line of boxes
};

// A filter group as data: its group box, its optional toggle button, the column it tests and
// its boxes in display order. The conditions are fixed texts of the catalogue: a box's own
// condition is built from the caption declared here, never from a control's text.
struct FilterGroupSpec {
  const char* groupBox;
  const char* groupCaption;  // the group box's own caption
  const char* toggleButton;  // nullptr: the group has none
  const char* groupName;     // the toggle button's caption while "不限" is chosen
  const char* column;
  const char* anyCondition;      // chosen by "不限"
  const char* openingCondition;  // in force when the window opens
  std::span<const FilterBox> boxes;
};

inline constexpr char kAnyCaption[] = "不限";

// A box's condition: the column, " = '", the caption and "'".
QString BoxCondition(const FilterGroupSpec& spec, const FilterBox& box);

// A group's current condition and the caption its toggle button shows.
class FilterGroup {
 public:
  explicit FilterGroup(const FilterGroupSpec& spec);

  // A click on box `index`. The clicked box's own state is not consulted: a click on a checked
  // box still sets its condition. Returns the boxes to uncheck (every other box of the group);
  // a box that does not act changes nothing.
  std::vector<std::size_t> Choose(std::size_t index);

  const FilterGroupSpec& spec() const { return spec_; }
  const QString& condition() const { return condition_; }
  const QString& buttonCaption() const { return buttonCaption_; }

 private:
  const FilterGroupSpec& spec_;
  QString condition_;
  QString buttonCaption_;
};

}  // namespace tarvelo
