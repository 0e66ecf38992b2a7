/*
 * Connects the core to the module of each control family, so a caller can skin a control without
 * including that family's header. The caller looks up a family's pair, makes the record first, and
 * attaches the event filter only once the control is registered. Containers have no pair here and
 * go through AttachContainerSkin.
 */
#include "skin/core/family_skins.h"

#include "skin/containers/container.h"
#include "skin/controls/button.h"
#include "skin/controls/combo.h"
#include "skin/controls/edit.h"
#include "skin/controls/header.h"
#include "skin/controls/list.h"
#include "skin/controls/progress.h"
#include "skin/controls/toolbar.h"
#include "skin/controls/trackbar.h"
#include "skin/controls/updown.h"

namespace tarvelo {
// The pairs are function-local statics, built once and never changed, so the returned reference
// stays valid between calls and nobody has to free it.
const FamilySkin& FamilySkinOf(ControlFamily family) {
  static const FamilySkin kButtons{&MakeButtonRecord, &AttachButtonSkin};
  static const FamilySkin kEdits{&MakeEditRecord, &AttachEditSkin};
  static const FamilySkin kComboBoxes{&MakeComboRecord, &AttachComboSkin};
  static const FamilySkin kLists{&MakeListRecord, &AttachListSkin};
  static const FamilySkin kTrackbars{&MakeTrackbarRecord, &AttachTrackbarSkin};
  static const FamilySkin kProgressBars{&MakeProgressRecord, &AttachProgressSkin};
  static const FamilySkin kUpDowns{&MakeUpDownRecord, &AttachUpDownSkin};
  static const FamilySkin kHeaders{&MakeHeaderRecord, &AttachHeaderSkin};
  static const FamilySkin kToolbars{&MakeToolbarRecord, &AttachToolbarSkin};
  switch (family) {
    case ControlFamily::kButtons:
      return kButtons;
    case ControlFamily::kEdits:
      return kEdits;
    case ControlFamily::kComboBoxes:
      return kComboBoxes;
    case ControlFamily::kLists:
      return kLists;
    case ControlFamily::kTrackbars:
      return kTrackbars;
    case ControlFamily::kProgressBars:
      return kProgressBars;
    case ControlFamily::kUpDowns:
      return kUpDowns;
    case ControlFamily::kHeaders:
      return kHeaders;
    case ControlFamily::kToolbars:
      return kToolbars;
  }
  // Each enumerator returns above. Reaching this point is undefined behaviour, so a new family
  // needs its own case.
  Q_UNREACHABLE();
}

QObject* AttachContainerSkin(QWidget* container) {
  return AttachContainer(container);
}

}  // namespace tarvelo
