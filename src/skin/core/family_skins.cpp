#include "skin/core/family_skins.h"

#include "skin/controls/button.h"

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
  switch (family) {
    case ControlFamily::kButtons:
      return kButtons;
    default:
      return kCommon;
  }
}

QObject* AttachContainerSkin(QWidget*) {
  return nullptr;
}

}  // namespace tarvelo
