/*
 * Gives uniform access to a window's control lists, so that code can loop over kControlFamilies,
 * and uses that loop to mark controls and containers for a fresh backdrop.
 */
#include "skin/core/skin_records.h"

namespace tarvelo {

ControlFamilyList& SkinWindowRecord::family(ControlFamily which) {
  switch (which) {
    case ControlFamily::kButtons:
      return buttons;
    case ControlFamily::kEdits:
      return edits;
    case ControlFamily::kLists:
      return lists;
    case ControlFamily::kTrackbars:
      return trackbars;
    case ControlFamily::kProgressBars:
      return progressBars;
    case ControlFamily::kComboBoxes:
      return comboBoxes;
    case ControlFamily::kUpDowns:
      return upDowns;
    case ControlFamily::kHeaders:
      return headers;
    case ControlFamily::kToolbars:
      return toolbars;
  }
  Q_UNREACHABLE();
}

void SkinWindowRecord::markBackdropsStale() {
  for (ControlFamily which : kControlFamilies) {
    // The call is virtual, and a family that does not override it ignores the mark. Entries must
    // not be null.
    for (auto& control : family(which)) control->markBackdropStale();
  }
  for (ContainerSkinRecord& container : containers) container.backdropStale = true;
}

}  // namespace tarvelo
