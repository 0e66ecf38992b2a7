#pragma once

#include <QObject>
#include <QWidget>

#include <memory>

#include "skin/core/skin_records.h"

namespace tarvelo {

// What a control family brings to the dispatch: its record and its event filter.
struct FamilySkin {
  std::unique_ptr<ControlSkinRecord> (*makeRecord)(QWidget* control) = nullptr;
  // Installs the family's filter on a registered control and returns it (Hw_hProc).
  QObject* (*attach)(QWidget* control) = nullptr;
};
const FamilySkin& FamilySkinOf(ControlFamily family);

// Installs the event filter of a registered container (group box, tab control, toolbar holding
// controls) and returns it.
QObject* AttachContainerSkin(QWidget* container);

}  // namespace tarvelo
