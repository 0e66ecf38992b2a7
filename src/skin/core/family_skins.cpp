#include "skin/core/family_skins.h"

namespace tarvelo {
namespace {

std::unique_ptr<ControlSkinRecord> MakeCommonRecord(QWidget*) {
  return std::make_unique<ControlSkinRecord>();
}

}  // namespace

const FamilySkin& FamilySkinOf(ControlFamily) {
  // Every family registers with the common record until its painter joins this table.
  static const FamilySkin kCommon{&MakeCommonRecord, nullptr};
  return kCommon;
}

QObject* AttachContainerSkin(QWidget*) {
  return nullptr;
}

}  // namespace tarvelo
