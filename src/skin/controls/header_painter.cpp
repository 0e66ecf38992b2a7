/*
 * Paints a header section by section over the captured backdrop and tells which section a point
 * falls on. PaintHeader draws the backdrop first, then for each shown section gathers text, format
 * and icon, has PaintItem build a picture, and copies that picture to the target and into one
 * whole-header image, which it publishes last. Item numbers here start at 1 while Qt's logical
 * sections start at 0, so 0 is free to mean no item. Two coordinate systems meet: sections are
 * placed in the viewport's, backdrops are captured in the header's.
 */
#include "skin/controls/header_painter.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainterPath>
#include <QStyle>

#include <cmath>

#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"

namespace tarvelo {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
// The platform's format flags of an item, read from Qt's alignment.
constexpr int kFormatRight = 1;
constexpr int kFormatCentre = 2;
// The engine's tolerance for comparisons of layout positions.
constexpr qreal kTolerance = 1e-7;

struct HeaderItem {
  int left = 0;
  int width = 0;
  QString text;
  int format = 0;
  QIcon icon;
};

// Without a model the item still has its position and width, so it is painted as a section with no
// text or icon. The left edge is in viewport coordinates and already includes scrolling.
HeaderItem ItemOf(const HeaderSkinRecord& record, const QHeaderView* header, int logical) {
  HeaderItem item;
  item.left = header->sectionViewportPosition(logical);
  item.width = header->sectionSize(logical);
  const QAbstractItemModel* model = header->model();
  if (!model) return item;
  const Qt::Orientation orientation = header->orientation();
  item.text = model->headerData(logical, orientation, Qt::DisplayRole).toString();
  const QVariant alignment = model->headerData(logical, orientation, Qt::TextAlignmentRole);
  // An alignment set by the model wins over the header's default.
  const Qt::Alignment align =
      alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
  if (align & Qt::AlignRight) item.format = kFormatRight;
  // Tested after the right flag, so centre wins if both are set. With neither, format stays 0 and
  // PaintItem starts at the left margin.
  if (align & Qt::AlignHCenter) item.format = kFormatCentre;
  // The pictures come from the image list taken at installation; without one, none is drawn.
  if (!record.imageList) return item;
  // Asked of record.imageList with the same section and orientation as the text, not through
  // header->model().
  const QVariant decoration =
      record.imageList->headerData(logical, orientation, Qt::DecorationRole);
  if (decoration.canConvert<QIcon>()) item.icon = decoration.value<QIcon>();
  if (item.icon.isNull() && decoration.canConvert<QPixmap>())
    item.icon = QIcon(decoration.value<QPixmap>());
  return item;
}

// A report list view's header is its child; the platform's list view is its parent window.
int ListClientRight(const QHeaderView* header) {
  const auto* list = qobject_cast<const QAbstractScrollArea*>(header->parentWidget());
  // With 0 returned, PaintHeader's stretch test fails for a last item ending at or right of 0, so
  // that item keeps its own width.
  if (!list || !HasClassName(list, "SysListView32")) return 0;
  const QWidget* client = list->viewport();
  // The two viewports are different widgets, so the edge goes through global coordinates to become
  // comparable with section positions.
  return header->viewport()->mapFromGlobal(client->mapToGlobal(QPoint(client->width(), 0))).x();
}

void DrawSortArrow(QPainter& p, Qt::SortOrder order, int width, int height,
                   const HeaderLook& look) {
  // Measured back from the right edge: a width of 100, a gap of 6 and an arrow 8 wide put the
  // arrow between x 86 and 94.
  const qreal right = width - look.sortArrowRightGap;
  const qreal left = right - look.sortArrowWidth;
  const qreal top = (height - look.sortArrowHeight) / 2.0;
  const qreal bottom = top + look.sortArrowHeight;
  // y grows downwards, so the ascending arrow has its tip at the smaller y and points up.
  const qreal tipY = order == Qt::AscendingOrder ? top : bottom;
  const qreal baseY = order == Qt::AscendingOrder ? bottom : top;
  QPainterPath arrow;
  arrow.moveTo(left, baseY);
  arrow.lineTo(right, baseY);
  arrow.lineTo((left + right) / 2, tipY);
  arrow.closeSubpath();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(arrow, QColorOf(kBlack, look.sortArrowAlpha));
  p.restore();
}

// Here rect is in header coordinates and i counts from 1, while all drawing uses the picture's own
// origin. A null result means the backdrop could not be captured, and PaintHeader then skips the
// item.
QImage PaintItem(const HeaderSkinRecord& record, const QHeaderView* header, int i,
                 const HeaderItem& item, const QRect& rect, const HeaderLook& look) {
  QImage image = CaptureSharpBackdrop(header, rect);
  if (image.isNull()) return image;
  const SkinEngineState& state = SkinState();
  const int j = rect.width();
  const int hh = rect.height();
  const int top = 0;
  QPainter p(&image);
  // Under control colours the white is laid on at veilAlpha and blends with the backdrop.
  p.fillRect(QRect(0, top, j, hh),
             state.skinCtlColours ? QColorOf(kWhite, state.veilAlpha) : QColorOf(kWhite));
  const auto fillDown = [&](const QColor& from, const QColor& to) {
    p.fillRect(QRect(0, top, j, hh), LinearGradient(QPointF(0, 0), QPointF(0, top + hh), from, to));
  };
  const Colour theme = state.themeColour;
  // The layers blend over one another in this order, so an item both hot and pressed shows the
  // pressed gradient on top of the hot one. Hot needs the flag and the index, pressed only the
  // index.
  if (record.buttons) {
    fillDown(QColorOf(kWhite, look.buttonsWhiteAlpha), QColorOf(theme, look.buttonsThemeAlpha));
    if (record.hot && i == record.hotItem)
      fillDown(QColorOf(theme, look.hotThemeAlpha), QColorOf(kBlack, look.hotBlackAlpha));
    if (i == record.pressedItem)
      fillDown(QColorOf(kBlack, look.pressedBlackAlpha), QColorOf(kWhite, look.pressedWhiteAlpha));
  } else {
    fillDown(QColorOf(theme, look.plainThemeTopAlpha), QColorOf(theme, look.plainThemeBottomAlpha));
  }
  {
    const PixelCentreShift shift(p);
    const QBrush divider = LinearGradient(QPointF(0, 0), QPointF(0, top + hh),
                                          QColorOf(kBlack, look.dividerBlackAlpha),
                                          QColorOf(kWhite, look.dividerWhiteAlpha));
    p.setPen(QPen(divider, 1));
    // Lies on the item's last pixel column, x 99 for a width of 100, so neighbouring items do not
    // share a divider.
    p.drawLine(QPointF(j - 1, 0), QPointF(j - 1, top + hh));
  }

  // The indicator section is a logical index from 0, hence i - 1.
  const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == i - 1;
  if (sorted) DrawSortArrow(p, header->sortIndicatorOrder(), j, hh, look);

  const int margin = look.bitmapMargin;
  const int iconSide =
      item.icon.isNull() ? 0
                         : header->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, header);
  const int textWidth =
      MeasureTextWidth(item.text, record.fontFace, record.fontSize, record.fontStyle);
  // Right and centre apply only if text, icon and one margin fit with space left; otherwise the
  // item starts at the left margin and the ellipsis cuts its end. For a width of 100, icon 16,
  // text 50 and margin 4, the sum 70 fits: right puts the icon at 34, centre at 15, with the text
  // 16 further on.
  const bool roomToSpare = textWidth + iconSide + margin < j;
  int iconX = margin;
  if (item.format == kFormatRight && roomToSpare) {
    iconX = j - iconSide - textWidth;
  } else if (item.format == kFormatCentre && roomToSpare) {
    iconX = static_cast<int>(std::trunc((j - iconSide - margin - textWidth) / 2.0));
  }
  if (iconSide > 0)
    p.drawPixmap(iconX, (hh - iconSide) / 2, item.icon.pixmap(QSize(iconSide, iconSide)));
  const int arrowSpace = sorted ? look.sortArrowWidth + look.sortArrowRightGap : 0;
  DrawSkinText(p, item.text,
               QRectF(iconSide + iconX, 0, j - iconSide - 2 * margin - arrowSpace, hh),
               SkinFont(record.fontFace, record.fontSize, record.fontStyle), QColorOf(kBlack),
               SkinTextFormat{TextAlign::kNear, TextAlign::kNear, kTextSingleLine | kTextEllipsis});
  return image;
}

}  // namespace

// Widths 12.0 and 12.7 both give 13, and an empty text gives 1.
int MeasureTextWidth(const QString& text, const QString& face, int size, int style) {
  return static_cast<int>(
             std::floor(QFontMetricsF(SkinFont(face, size, style)).horizontalAdvance(text))) +
         1;
}

// Only x is compared. For a section from 0 to 100 with a dead zone of 4, x 4 to 96 gives its
// number and x 97 gives 0.
int HeaderItemAt(const QHeaderView* header, QPoint at, const HeaderLook& look) {
  for (int logical = 0; logical < header->count(); ++logical) {
    if (header->isSectionHidden(logical)) continue;
    const qreal left = header->sectionViewportPosition(logical);
    const qreal right = left + header->sectionSize(logical);
    if (left + look.dividerDeadZone <= at.x() + kTolerance &&
        at.x() <= right - look.dividerDeadZone + kTolerance)
      return logical + 1;
  }
  return 0;
}

void PaintHeader(const HeaderSkinRecord& record, const QHeaderView* header, QPainter& target,
                 const HeaderLook& look) {
  const QWidget* viewport = header->viewport();
  // Offset of the viewport inside the header: added to go from viewport to header coordinates,
  // subtracted to draw the whole header's picture.
  const QPoint inHeader = viewport->mapTo(header, QPoint(0, 0));
  QImage whole = CaptureSharpBackdrop(header, header->rect());
  QPainter composed;
  // If this capture fails, composed stays inactive and the items go to the target alone.
  if (!whole.isNull()) {
    // Past the last item the header shows the window behind it.
    target.save();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(-inHeader, whole);
    target.restore();
    composed.begin(&whole);
  }
  const int count = header->count();
  const int clientRight = ListClientRight(header);
  for (int i = 1; i <= count; ++i) {
    if (header->isSectionHidden(i - 1)) continue;
    const HeaderItem item = ItemOf(record, header, i - 1);
    QRect rect(item.left, 0, item.width, viewport->height());
    // The last item is stretched to the list's client edge: at x 150 and 50 wide with the edge at
    // 300, it becomes 150 wide.
    if (i == count && rect.x() + rect.width() < clientRight) rect.setWidth(clientRight - rect.x());
    const QImage picture = PaintItem(record, header, i, item, rect.translated(inHeader), look);
    if (picture.isNull()) continue;
    target.save();
    // Source mode replaces the pixels; the picture already contains the backdrop and must not be
    // blended over it again.
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(rect.topLeft(), picture);
    target.restore();
    if (composed.isActive()) {
      composed.setCompositionMode(QPainter::CompositionMode_Source);
      composed.drawImage(rect.topLeft() + inHeader, picture);
    }
  }
  // The painter has to let go of the image before the image is handed on.
  if (composed.isActive()) composed.end();
  PublishControlImage(header, whole, false, true);
}

}  // namespace tarvelo
