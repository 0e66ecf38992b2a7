#include "skin/frame/colour_answers.h"

#include <QLabel>
#include <QPalette>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {

void ApplyColourAnswers(const SkinWindowRecord& record) {
  const SkinEngineState& state = SkinState();
  if (!state.skinChildControls || !state.skinCtlColours || record.window == nullptr) return;
  for (QWidget* child : ChildWindows(record.window)) {
    auto* label = qobject_cast<QLabel*>(child);
    if (label == nullptr) continue;
    label->setAutoFillBackground(false);
    const QVariant textColour = label->property(prop::kKjZtys);
    if (!textColour.isValid()) continue;
    const QColor colour = QColorOf(textColour.value<Colour>());
    if (label->palette().color(QPalette::WindowText) == colour) continue;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  }
}

}  // namespace tarvelo
