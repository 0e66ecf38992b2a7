/*
 * Paints a whole toolbar, buttons included, into one image. The actions are first turned into a
 * list of plain button descriptions, the hot one is found by its index in that list, and each
 * button is then painted over the captured backdrop before the image is published. The list and
 * the hot index come from separate walks over the actions, so both walks must skip the same
 * entries.
 */
#include "skin/controls/toolbar_painter.h"

#include <QMenu>
#include <QPainterPath>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/path_gradient.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// Qt's path gradient takes one focus scale; the smaller of the two keeps the surround colour on
// both edges.
void FillPathGradient(QPainter& p, const QRect& r, qreal corner, int cutAcross, int cutDown,
                      const QColor& centre, const QColor& surround) {
  // For a 24 x 22 button with cuts of 4 and 6 the ratios are 20/24 and 16/22, and the smaller,
  // about 0.73, is used. A button narrower than its cut would give a negative scale, hence the
  // clamp to 0 below.
  const qreal scale = std::min(static_cast<qreal>(r.width() - cutAcross) / r.width(),
                               static_cast<qreal>(r.height() - cutDown) / r.height());
  const QImage picture =
      RoundedRectPathGradient(QRectF(r), corner, std::max<qreal>(scale, 0), centre, surround);
  p.save();
  // Cancels the half-pixel shift the caller has in force, so the picture lands on whole pixels.
  p.translate(-0.5, -0.5);
  p.drawImage(r.topLeft(), picture);
  p.restore();
}

// A black line with a white one beside it.
void Divider(QPainter& p, QPointF from, QPointF to, QPointF beside, const ToolbarLook& look) {
  p.setPen(QPen(QColorOf(kBlack, look.dividerBlackAlpha), 1));
  p.drawLine(from, to);
  p.setPen(QPen(QColorOf(kWhite, look.dividerWhiteAlpha), 1));
  p.drawLine(from + beside, to + beside);
}

// Returns an index into the list ToolbarButtons builds, or -1, which matches no button. A hidden
// button cannot be hot but is still counted, because the list holds it too.
int HotItem(const QToolBar* toolbar) {
  int i = 0;
  for (QAction* action : toolbar->actions()) {
    if (qobject_cast<QWidgetAction*>(action)) continue;
    const QWidget* part = toolbar->widgetForAction(action);
    if (!part) continue;
    if (part->underMouse() && part->isVisible()) return i;
    ++i;
  }
  return -1;
}

}  // namespace

// Takes a fresh snapshot of geometry and state on each call, in action order. Hidden buttons stay
// in the list with a flag instead of being dropped, which keeps the indices in line with HotItem.
QList<ToolbarButton> ToolbarButtons(const QToolBar* toolbar) {
  QList<ToolbarButton> buttons;
  for (QAction* action : toolbar->actions()) {
    // Widgets placed on the toolbar are child windows, skinned as controls of their own.
    if (qobject_cast<QWidgetAction*>(action)) continue;
    const QWidget* part = toolbar->widgetForAction(action);
    if (!part) continue;
    ToolbarButton button;
    button.rect = part->geometry();
    button.icon = action->icon();
    button.state = 0;
    if (action->isEnabled()) button.state |= kButtonEnabled;
    if (action->isChecked()) button.state |= kButtonChecked;
    if (!action->isVisible() || !part->isVisible()) button.state |= kButtonHidden;
    if (action->isSeparator()) button.style |= kStyleSeparator;
    // A separator's widget is no QToolButton, so it gets neither pressed state, drop-down style
    // nor text.
    if (const auto* tool = qobject_cast<const QToolButton*>(part)) {
      if (tool->isDown()) button.state |= kButtonPressed;
      if (tool->menu() || action->menu()) {
        // Only MenuButtonPopup has an arrow part of its own and so gets a divider when painted.
        // The other popup modes merely reserve room for the arrow.
        button.style |= tool->popupMode() == QToolButton::MenuButtonPopup ? kStyleDropDown
                                                                          : kStyleWholeDropDown;
      }
      if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly) button.text = action->iconText();
    }
    buttons.append(button);
  }
  return buttons;
}

// Draws the icon at (x, y) in grey, with a red lift for an indeterminate button. The icon is first
// flattened onto black, so its transparent areas become black and are then keyed out again.
void GreyIcon(QPainter& target, int x, int y, const QImage& icon, int state,
              const ToolbarLook& look) {
  QImage drawn(icon.size(), QImage::Format_ARGB32);
  drawn.fill(Qt::black);
  {
    QPainter p(&drawn);
    p.drawImage(0, 0, icon);
  }
  for (int row = 0; row < drawn.height(); ++row) {
    // The cast relies on Format_ARGB32, which stores each pixel as one QRgb.
    auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(row));
    for (int column = 0; column < drawn.width(); ++column) {
      const int r = qRed(line[column]);
      const int g = qGreen(line[column]);
      const int b = qBlue(line[column]);
      // Black is the transparent key of the copy; grey pixels join it.
      if (r == g && g == b) {
        line[column] = qRgba(0, 0, 0, 0);
        continue;
      }
      // A pixel of (200, 100, 60) averages to 120 and becomes (120, 120, 120), or (140, 120, 120)
      // when indeterminate. The lift is capped at 255 to stay within the channel.
      const int t = (r + g + b) / 3;
      const int red =
          (state & kButtonIndeterminate) ? std::min(t + look.indeterminateRedLift, 255) : t;
      line[column] = qRgb(red, t, t);
    }
  }
  target.drawImage(x, y, drawn);
}

// Layers one button from the bottom up: state fill, outlines, divider, icon, text. Separators end
// after their divider, and hidden buttons paint nothing.
void PaintToolbarButton(QPainter& p, const ToolbarSkinRecord& record, const QToolBar* toolbar,
                        const ToolbarButton& button, bool isHot, const ToolbarLook& look) {
  if (button.state & kButtonHidden) return;
  const Colour theme = SkinState().themeColour;
  const QRect r = button.rect;
  const int x = r.x();
  const int y = r.y();
  const int w = r.width();
  const int h = r.height();
  const bool pressed = button.state & kButtonPressed;
  const bool checked = button.state & kButtonChecked;
  const bool separator = button.style & kStyleSeparator;
  const bool dropDown = button.style & (kStyleDropDown | kStyleWholeDropDown);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  {
    // Confined to this block, so the icon and text below are placed without the shift.
    const PixelCentreShift shift(p);
    const QPainterPath shape = RoundedRect(x, y, w, h, look.corner);
    // One fill is chosen, pressed before checked before hot; a checked button under the mouse
    // therefore looks the same as one that is merely checked.
    if (pressed) {
      p.fillPath(shape, LinearGradient(QPointF(x, y), QPointF(x, y + h),
                                       QColorOf(kBlack, look.pressedBlackAlpha),
                                       QColorOf(kWhite, look.pressedWhiteAlpha)));
    } else if (checked) {
      p.fillPath(shape, QColorOf(kWhite, look.underlayWhiteAlpha));
      p.fillPath(shape, QColorOf(theme, look.checkedTintAlpha));
      FillPathGradient(p, r, look.corner, look.checkedFocusCut, look.checkedFocusCut,
                       QColorOf(kWhite, look.checkedCentreWhiteAlpha),
                       QColorOf(theme, look.checkedSurroundThemeAlpha));
    } else if (isHot) {
      p.fillPath(shape, QColorOf(kWhite, look.underlayWhiteAlpha));
      p.fillPath(shape, QColorOf(theme, look.hotTintAlpha));
      FillPathGradient(p, r, look.corner, look.hotFocusCutAcross, look.hotFocusCutDown,
                       QColorOf(kWhite, look.hotCentreWhiteAlpha),
                       QColorOf(theme, look.hotSurroundThemeAlpha));
    }
    if ((isHot || pressed || checked) && !separator) {
      p.strokePath(shape, QPen(QColorOf(kBlack, look.lineBlackAlpha), 1));
      p.strokePath(RoundedRect(x + 1, y + 1, w - 2, h - 2, look.corner),
                   QPen(QColorOf(kWhite, look.innerWhiteAlpha), 1));
      // Drawn only along with the outline, so a drop-down button at rest shows no divider. At x =
      // 10 and 40 wide, the black line is at 38 and the white one at 39.
      if (button.style & kStyleDropDown) {
        const qreal at = x + w - look.dropDownDivider;
        Divider(p, QPointF(at, y + 1), QPointF(at, y + h - 2), QPointF(1, 0), look);
      }
    }
    if (separator) {
      // Across the middle of its rectangle, along its long side.
      if (w <= h) {
        // The halving is in integers: a separator 8 wide at x = 50 has its black line at 54 and
        // its white one at 55.
        const qreal at = x + w / 2;
        Divider(p, QPointF(at, y), QPointF(at, y + h - 1), QPointF(1, 0), look);
      } else {
        const qreal at = y + h / 2;
        Divider(p, QPointF(x, at), QPointF(x + w - 1, at), QPointF(0, 1), look);
      }
      p.restore();
      return;
    }
  }

  const QSize iconSize = toolbar->iconSize();
  const bool list = toolbar->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
  // A drop-down button 40 wide leaves 30 for centring, so a 16 wide icon starts 7 from the left.
  // Beside-text layout ignores this and puts the icon at the left edge.
  const int room = dropDown ? w - look.dropDownImageCut : w;
  // Without an icon both sizes are 0, so the text takes over the icon's space.
  const int iw = button.icon.isNull() ? 0 : iconSize.width();
  const int ih = button.icon.isNull() ? 0 : iconSize.height();
  const QPoint at =
      list ? QPoint(x, y + (h - ih) / 2) : QPoint(x + (room - iw) / 2, y + look.imageTop);
  if (iw > 0) {
    const QImage image = button.icon.pixmap(iconSize).toImage();
    if (!(button.state & kButtonEnabled) || (button.state & kButtonIndeterminate)) {
      GreyIcon(p, at.x(), at.y(), image, button.state, look);
    } else {
      p.drawImage(at, image);
    }
  }
  if (!button.text.isEmpty()) {
    const int textCut = dropDown ? look.dropDownTextCut : 0;
    // With text below, a plain button of 40 x 38 and a 16 high icon gives a text box starting 18
    // down and 20 high; a drop-down's box is 28 wide instead of 40.
    const QRectF layout =
        list ? QRectF(x + iw, y, w - iw - textCut, h)
             : QRectF(x, y + look.imageTop + ih, w - textCut, h - look.imageTop - ih);
    // The toolbar's property sets the text colour of enabled buttons, black when unset; disabled
    // text ignores it.
    const QVariant colour = toolbar->property(prop::kKjZtys);
    const QColor text = (button.state & kButtonEnabled)
                            ? QColorOf(colour.isValid() ? colour.value<Colour>() : 0)
                            : QColor(look.disabledGrey, look.disabledGrey, look.disabledGrey);
    DrawSkinText(p, button.text, layout,
                 SkinFont(record.fontFace, record.fontSize, record.fontStyle), text,
                 SkinTextFormat{TextAlign::kCentre, TextAlign::kCentre, kTextEllipsis});
  }
  p.restore();
}

QImage PaintToolbar(const ToolbarSkinRecord& record, const QToolBar* toolbar,
                    const ToolbarLook& look) {
  QImage image = CaptureControlBackdrop(toolbar, toolbar->rect());
  // Without a backdrop nothing is painted or published, and the caller receives the null image.
  if (image.isNull()) return image;
  {
    QPainter p(&image);
    const QList<ToolbarButton> buttons = ToolbarButtons(toolbar);
    const int hot = HotItem(toolbar);
    for (int i = 0; i < buttons.size(); ++i)
      PaintToolbarButton(p, record, toolbar, buttons[i], i == hot, look);
  }
  // The painter's block has closed by now, so the published image is finished and no painter is
  // active on it.
  PublishControlImage(toolbar, image, true);
  return image;
}

}  // namespace tarvelo
