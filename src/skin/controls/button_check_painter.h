#pragma once

#include <QImage>
#include <QPainter>

#include "skin/controls/button.h"
#include "skin/controls/button_look.h"

namespace tarvelo {

// Paint a check box or radio button in `state` (only kDrawHot changes their look) over what lies
// behind the control, publish the picture and copy it to `target`. The checked mark follows the
// control's check state.
void PaintCheckBox(const ButtonSkinRecord& record, QPainter& target, int state,
                   const ButtonLook& look);
void PaintRadioButton(const ButtonSkinRecord& record, QPainter& target, int state,
                      const ButtonLook& look);

// The embedded check mark tinted with ThemeColour: every pixel that is not pure white takes
// ThemeColour's share of its colour and an alpha from its darkness. Rebuilt at every paint, so a
// new ThemeColour shows at the next one.
QImage BuildTintedCheckMark();

}  // namespace tarvelo
