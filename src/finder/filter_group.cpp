/*
 * Turns a click on one box of an exclusive group into the group's SQL condition, its button
 * caption and the list of boxes to uncheck; the caller applies the last two to the controls.
 */
#include "finder/filter_group.h"

namespace tarvelo {

QString BoxCondition(const FilterGroupSpec& spec, const FilterBox& box) {
  return QString::fromUtf8(spec.column) + QStringLiteral(" = '") + QString::fromUtf8(box.caption) +
         QLatin1Char('\'');
}

FilterGroup::FilterGroup(const FilterGroupSpec& spec)
    : spec_(spec),
      condition_(QString::fromUtf8(spec.openingCondition)),
      buttonCaption_(QString::fromUtf8(spec.groupName)) {}

std::vector<std::size_t> FilterGroup::Choose(std::size_t index) {
  const FilterBox& chosen = spec_.boxes[index];
  if (!chosen.acts) return {};
  const QString caption = QString::fromUtf8(chosen.caption);
  std::vector<std::size_t> uncheck;
  for (std::size_t i = 0; i < spec_.boxes.size(); ++i) {
    // Boxes are compared by caption, not by index, so another box with the clicked caption would
    // not be unchecked.
    if (QString::fromUtf8(spec_.boxes[i].caption) != caption) uncheck.push_back(i);
  }
  if (caption == QString::fromUtf8(kAnyCaption)) {
    condition_ = QString::fromUtf8(spec_.anyCondition);
    buttonCaption_ = QString::fromUtf8(spec_.groupName);
  } else {
    // In the brand group, 联想 gives 品牌 = '联想'.
    condition_ = BoxCondition(spec_, chosen);
    buttonCaption_ = caption;
  }
  return uncheck;
}

}  // namespace tarvelo
