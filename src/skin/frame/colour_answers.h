#pragma once

// What the platform's control-colour answers look like on a skinned window: plain child labels
// show the window body through their background and take their text colour from Kj_Ztys. They
// apply only while SkinChildControls and SkinCtlColours are both on. The skinned control
// families draw their own backgrounds and text.

#include <QWidget>

#include "skin/core/skin_records.h"

namespace tarvelo {

void ApplyColourAnswers(const SkinWindowRecord& record);
// The same answers a registered container gives its own children.
void ApplyContainerColourAnswers(const QWidget* container);

}  // namespace tarvelo
