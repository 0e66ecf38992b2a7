/*
 * Draws a single tab in an upright frame, with the outer edge at y = 0 and the page at y = h, and
 * lets TurnTo carry that frame to the tab's real side. PaintTab makes two passes, face and outline
 * first, icon and text second. Each pass sits between save and restore, so the caller gets its
 * transform back.
 */
#include "skin/containers/tab_painter.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>

#include "skin/core/skin_state.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// Maps the upright frame of a tab (long side along x, outer edge at y = 0) onto its real side.
QTransform TurnTo(TabSide side, const QRect& rect) {
  const qreal left = rect.left();
  const qreal top = rect.top();
  // QRect::right() is left + width - 1, so the 1 added here and below gives the true edge: left 10
  // and width 30 give 40.
  const qreal right = rect.right() + 1;
  const qreal bottom = rect.bottom() + 1;
  switch (side) {
    case TabSide::kTop:
      return QTransform(1, 0, 0, 1, left, top);
    case TabSide::kBottom:
      // This flips y, which suits the face but would mirror text.
      return QTransform(1, 0, 0, -1, left, bottom);
    case TabSide::kLeft:
      // Upright x runs upwards from the bottom edge here, so text on the left side reads upwards;
      // on the right side it reads downwards.
      return QTransform(0, -1, 1, 0, left, bottom);
    case TabSide::kRight:
      return QTransform(0, 1, -1, 0, right, top);
  }
  return {};
}

}  // namespace

void PaintTab(QPainter& painter, const QRect& rect, const QString& text, const QIcon& icon,
              bool selected, TabSide side, const QFont& font, const QColor& textColour,
              const ContainerLook& look) {
  const bool across = side == TabSide::kLeft || side == TabSide::kRight;
  // Upright frame: the tab's long side runs along x, its outer edge at y = 0.
  const qreal w = across ? rect.height() : rect.width();
  const qreal h = across ? rect.width() : rect.height();
  // An unselected tab starts lower but loses the same height, so its page edge stays at h.
  const qreal raise = selected ? 0 : look.selectedRaise;
  painter.save();
  painter.setTransform(TurnTo(side, rect), true);
  QPainterPath shape;
  TopRoundedPath(shape, 0, raise, w - 1, h - raise, look.tabCorner);
  // Only the copy is closed: the stroke below uses the open path and leaves no line towards the
  // page.
  QPainterPath face = shape;
  face.closeSubpath();
  painter.fillPath(face, QColorOf(kWhite, selected ? look.selectedFaceAlpha : look.tabFaceAlpha));
  if (selected) {
    painter.fillPath(face,
                     LinearGradient({0, 0}, {0, h / 2},
                                    QColorOf(SkinState().themeColour, look.selectedThemeAlpha),
                                    QColorOf(SkinState().themeColour, 0)));
  }
  painter.strokePath(shape, QPen(QColorOf(kBlack, look.tabOutlineAlpha), 1));
  painter.restore();

  // Text and icon run along the tab: upright on top and bottom, turned on the sides.
  painter.save();
  QRect inside = rect;
  if (across) {
    painter.setTransform(TurnTo(side, rect), true);
    inside = QRect(0, 0, static_cast<int>(w), static_cast<int>(h));
  }
  inside.adjust(look.tabTextPadding, 0, -look.tabTextPadding, 0);
  if (!icon.isNull()) {
    const int size = std::min(inside.height(), look.tabIconSize);
    icon.paint(&painter, QRect(inside.left(), inside.center().y() - size / 2, size, size));
    // With an icon, the text area starts two paddings plus the icon size from the tab's edge.
    inside.setLeft(inside.left() + size + look.tabTextPadding);
  }
  DrawSkinText(painter, text, inside, font, textColour,
               {TextAlign::kCentre, TextAlign::kCentre, kTextSingleLine | kTextEllipsis});
  painter.restore();
}

}  // namespace tarvelo
