#pragma once

#include <QWidget>

#include "skin/core/skin_records.h"

namespace tarvelo {

// Skins the direct children of `parent` (a skinned top-level window or one of its containers) as
// controls of `record`: the nine family installers in their fixed order. Installers
// 1 to 8 run only while SkinChildControls is on; the toolbar installer always runs.
void InstallChildControls(SkinWindowRecord& record, QWidget* parent);

}  // namespace tarvelo
