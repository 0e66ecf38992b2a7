#include "skin/core/family_skins.h"

#include "skin/containers/container.h"
#include "skin/controls/button.h"
#include "skin/controls/combo.h"
#include "skin/controls/edit.h"
#include "skin/controls/list.h"

namespace tarvelo {
namespace {

std::unique_ptr<ControlSkinRecord> MakeCommonRecord(QWidget*) {
  return std::make_unique<ControlSkinRecord>();
}

}  // namespace

const FamilySkin& FamilySkinOf(ControlFamily family) {
  // Every family registers with the common record until its painter joins this table.
  static const FamilySkin kCommon{&MakeCommonRecord, nullptr};
  static const FamilySkin kButtons{&MakeButtonRecord, &AttachButtonSkin};
  static const FamilySkin kEdits{&MakeEditRecord, &AttachEditSkin};
  static const FamilySkin kComboBoxes{&MakeComboRecord, &AttachComboSkin};
  static const FamilySkin kLists{&MakeListRecord, &AttachListSkin};
  switch (family) {
    case ControlFamily::kButtons:
      return kButtons;
    case ControlFamily::kEdits:
      return kEdits;
    case ControlFamily::kComboBoxes:
      return kComboBoxes;
    case ControlFamily::kLists:
      return kLists;
    default:
      return kCommon;
  }
}

QObject* AttachContainerSkin(QWidget* container) {
  return AttachContainer(container);
}

}  // namespace tarvelo
