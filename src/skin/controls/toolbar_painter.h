#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QToolBar>

#include "skin/controls/toolbar.h"
#include "skin/controls/toolbar_look.h"

namespace tarvelo {

// Button states and styles, with the platform's values.
inline constexpr int kButtonChecked = 0x01;
inline constexpr int kButtonPressed = 0x02;
inline constexpr int kButtonEnabled = 0x04;
inline constexpr int kButtonHidden = 0x08;
inline constexpr int kButtonIndeterminate = 0x10;
inline constexpr int kStyleSeparator = 0x01;
inline constexpr int kStyleDropDown = 0x08;
inline constexpr int kStyleWholeDropDown = 0x80;

// One button of a toolbar as the platform reports it.
struct ToolbarButton {
  QRect rect;
  QString text;
  QIcon icon;
  int state = kButtonEnabled;
  int style = 0;
};
// The buttons of a Qt toolbar (its actions with a tool button or separator), in order.
QList<ToolbarButton> ToolbarButtons(const QToolBar* toolbar);

// GreyIcon: the image of a disabled or indeterminate button at (x, y), drawn on black; black and
// grey pixels are left out, the others turn grey (indeterminate ones tinged red).
void GreyIcon(QPainter& target, int x, int y, const QImage& icon, int state,
              const ToolbarLook& look);

// PaintToolbarButton: one button over the toolbar's picture.
void PaintToolbarButton(QPainter& p, const ToolbarSkinRecord& record, const QToolBar* toolbar,
                        const ToolbarButton& button, bool isHot, const ToolbarLook& look);

// PaintToolbar: every button over the toolbar's backdrop; publishes the picture into
// CompositeBuffer and returns it.
QImage PaintToolbar(const ToolbarSkinRecord& record, const QToolBar* toolbar,
                    const ToolbarLook& look);

}  // namespace tarvelo
