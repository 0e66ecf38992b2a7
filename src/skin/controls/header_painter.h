#pragma once

#include <QHeaderView>
#include <QPainter>
#include <QPoint>
#include <QString>

#include "skin/controls/header.h"
#include "skin/controls/header_look.h"

namespace tarvelo {

// floor(measured width) + 1 of a single line in the font, with no layout limits.
int MeasureTextWidth(const QString& text, const QString& face, int size, int style);

// HeaderItemAt: the 1-based item (in visual order) whose span holds x with the dead zone at each
// edge, 0 over a divider or outside every item.
int HeaderItemAt(const QHeaderView* header, QPoint at, const HeaderLook& look);

// PaintHeader: every item over its own backdrop onto `target` (the header's viewport, inside its
// paint), then the header's picture into CompositeBuffer.
void PaintHeader(const HeaderSkinRecord& record, const QHeaderView* header, QPainter& target,
                 const HeaderLook& look);

}  // namespace tarvelo
