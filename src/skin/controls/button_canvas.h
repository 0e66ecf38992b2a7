#pragma once

// What every painter of the button family does around its own drawing: the caption in the
// control's Kj_Ztys colour, and handing the finished picture to the window and the control.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QWidget>

#include "skin/controls/button.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {

// The caption colour: the control's Kj_Ztys property, opaque; black when it is absent.
QColor ButtonTextColour(const QWidget* control);

// Draws the record's text in its font and the control's caption colour.
void DrawButtonCaption(QPainter& painter, const ButtonSkinRecord& record, const QRectF& layout,
                       TextAlign alignment);

// Publishes the finished picture into the window's CompositeBuffer and copies it to the control.
void PresentButtonImage(const QWidget* control, QPainter& target, const QImage& image);

}  // namespace tarvelo
