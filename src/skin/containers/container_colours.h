#pragma once

// The colour answers a container gives its own children, as the skinned frame gives the
// window's: labels show the container's picture through their background and take their text
// colour from Kj_Ztys, while SkinChildControls and SkinCtlColours are both on.

#include <QWidget>

namespace tarvelo {

void ApplyContainerColourAnswers(const QWidget* container);

}  // namespace tarvelo
