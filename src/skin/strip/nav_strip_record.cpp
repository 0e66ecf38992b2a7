#include "skin/strip/nav_strip_record.h"

#include "skin/core/skin_properties.h"
#include "skin/strip/nav_strip_filter.h"

namespace tarvelo {

NavStripRecord::NavStripRecord() = default;
NavStripRecord::~NavStripRecord() = default;

OneBasedList<std::unique_ptr<NavStripRecord>>& NavStripList() {
  static OneBasedList<std::unique_ptr<NavStripRecord>> strips;
  return strips;
}

NavStripRecord* NavStripOf(const QWidget* canvas) {
  if (!canvas) return nullptr;
  auto* slot = NavStripList().at(IndexProperty(canvas, prop::kHwLbId));
  // Hw_lbID also numbers controls in their families; only a strip's own canvas counts.
  return slot && (*slot)->canvas == canvas ? slot->get() : nullptr;
}

}  // namespace tarvelo
