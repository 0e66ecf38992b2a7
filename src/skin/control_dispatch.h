#pragma once

#include <QWidget>

namespace tarvelo {

// Skins the direct children of `parent` (a skinned top-level window or one of its containers) as
// controls of record `recordIndex`: the nine family installers in their fixed order. Installers
// 1 to 8 run only while SkinChildControls is on; the toolbar installer always runs.
void InstallChildControls(int recordIndex, QWidget* parent);

}  // namespace tarvelo
