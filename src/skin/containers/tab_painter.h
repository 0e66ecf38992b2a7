#pragma once

// One tab of a skinned tab control, drawn onto the control's picture.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QRect>
#include <QString>

#include "skin/containers/container_look.h"

namespace tarvelo {

// The side of the control the tabs stand on, with the platform's orientation numbers.
enum class TabSide : int { kTop = 0, kLeft = 1, kRight = 2, kBottom = 3 };

// A tab in `rect` (control coordinates), open towards the page; the selected one reaches the
// full rectangle, the others stand back from the outer edge.
void PaintTab(QPainter& painter, const QRect& rect, const QString& text, const QIcon& icon,
              bool selected, TabSide side, const QFont& font, const QColor& textColour,
              const ContainerLook& look);

}  // namespace tarvelo
