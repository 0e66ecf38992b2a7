/*
 * Gives the QLabel children of a window or container their text colour and lets the background
 * show through them. Both entry points check the two engine switches first and then walk the child
 * windows; the container one also walks the children of each tab page. Frame rendering calls the
 * window one once its buffers are filled.
 */
#include "skin/frame/colour_answers.h"

#include <QLabel>
#include <QPalette>
#include <QTabWidget>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {

namespace {

void AnswerLabels(const QWidget* parent) {
  for (QWidget* child : ChildWindows(parent)) {
    auto* label = qobject_cast<QLabel*>(child);
    if (label == nullptr) continue;
    label->setAutoFillBackground(false);
    const QVariant textColour = label->property(prop::kKjZtys);
    if (!textColour.isValid()) continue;
    const QColor colour = QColorOf(textColour.value<Colour>());
    // Re-rendering can happen inside a paint event, so a label that already has the colour is left
    // alone rather than given a new palette and another repaint.
    if (label->palette().color(QPalette::WindowText) == colour) continue;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  }
}

bool AnswersApply() {
  const SkinEngineState& state = SkinState();
  return state.skinChildControls && state.skinCtlColours;
}

}  // namespace

void ApplyColourAnswers(const SkinWindowRecord& record) {
  if (AnswersApply() && record.window != nullptr) AnswerLabels(record.window);
}

void ApplyContainerColourAnswers(const QWidget* container) {
  if (!AnswersApply() || container == nullptr) return;
  AnswerLabels(container);
  // A tab control's children stand on its pages.
  if (const auto* tabs = qobject_cast<const QTabWidget*>(container)) {
    for (int page = 0; page < tabs->count(); ++page) AnswerLabels(tabs->widget(page));
  }
}

}  // namespace tarvelo
