#pragma once

#include <QComboBox>
#include <QImage>
#include <QRect>

#include "skin/controls/combo_look.h"
#include "skin/core/kept_picture.h"

namespace tarvelo {

// The drop button's rectangle in the combo box (the platform's combo box information).
QRect DropButtonRect(const QComboBox* combo, const ComboLook& look);

// PaintCombo: the combo box's face over its backdrop, its inner edit keyed out, the outline, the
// drop button with its arrow and, for a list-only combo box, the chosen text. Publishes the
// picture into CompositeBuffer and returns it for the combo box to show.
QImage PaintCombo(const QComboBox* combo, bool hot, bool focused, const ComboLook& look);
// PaintCombo, or the kept face published again when it was drawn from the same inputs.
QImage KeptCombo(KeptPicture& kept, const QComboBox* combo, bool hot, bool focused,
                 const ComboLook& look);

}  // namespace tarvelo
