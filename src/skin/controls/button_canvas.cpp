/*
 * Supplies the caption and the final hand-over shared by the button painters. A painter draws its
 * caption into its own image, then PresentButtonImage publishes that image for the window and
 * copies it to the control.
 */
#include "skin/controls/button_canvas.h"

#include "skin/core/skin_properties.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"

namespace tarvelo {

QColor ButtonTextColour(const QWidget* control) {
  const QVariant colour = control ? control->property(prop::kKjZtys) : QVariant();
  return QColorOf(colour.isValid() ? colour.value<Colour>() : 0);
}

void DrawButtonCaption(QPainter& painter, const ButtonSkinRecord& record, const QRectF& layout,
                       TextAlign alignment) {
  DrawSkinText(painter, record.text, layout,
               SkinFont(record.fontFace, record.fontSize, record.fontStyle),
               ButtonTextColour(record.window), SkinTextFormat{alignment, TextAlign::kCentre});
}

void PresentButtonImage(const QWidget* control, QPainter& target, const QImage& image) {
  PublishControlImage(control, image);
  target.save();
  // Source mode replaces the control's pixels, alpha included; the default mode would blend
  // translucent parts with what was there.
  target.setCompositionMode(QPainter::CompositionMode_Source);
  target.drawImage(QPoint(0, 0), image);
  target.restore();
}

}  // namespace tarvelo
