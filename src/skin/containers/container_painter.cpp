/*
 * Renders a container's picture: the backdrop behind the control is captured, and the frame,
 * caption or tabs are drawn onto it. PaintContainer is the entry and picks the drawing by the
 * container's kind. Group boxes and plain containers reuse a kept picture as long as every input
 * in its key is the same. The finished image is published in either case, and only then are the
 * stale flags cleared that made the container's filter ask for it.
 */
#include "skin/containers/container_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

#include "skin/containers/tab_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_geometry.h"
#include "skin/primitives/skin_paths.h"
#include "skin/primitives/skin_text.h"

// Drawn without anti-aliasing, as the platform's graphics draw unless told otherwise: the frame
// lines stay one crisp pixel wide.

namespace tarvelo {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// The one-pixel line lies on the far edge as well, so callers pass one less than the size they
// cover: in a control 100 wide, x 0 with w 99 draws columns 0 and 99, and x 1 with w 97 draws
// columns 1 and 98.
void StrokeRounded(QPainter& p, qreal x, qreal y, qreal w, qreal h, qreal corner,
                   const QColor& colour) {
  QPainterPath path;
  RoundedRectPath(path, x, y, w, h, corner);
  p.strokePath(path, QPen(colour, 1));
}

// The width the platform's text measurement gives: the advance rounded down, plus one.
int MeasuredWidth(const QString& text, const ContainerSkinRecord& container) {
  const QFontMetricsF metrics(
      SkinFont(container.fontFace, container.fontSize, container.fontStyle));
  // An advance of 41.6 gives 42, and one of exactly 42 gives 43.
  return static_cast<int>(std::floor(metrics.horizontalAdvance(text))) + 1;
}

QString CaptionOf(const ContainerSkinRecord& container) {
  const auto* box = qobject_cast<const QGroupBox*>(container.window.data());
  return box ? box->title() : QString();
}

QColor TextColourOf(const QWidget* control) {
  const QVariant colour = control ? control->property(prop::kKjZtys) : QVariant();
  // Without the property, or without a control, the text is black.
  return QColorOf(colour.isValid() ? colour.value<Colour>() : 0);
}

TabSide SideOf(const QTabWidget* tabs) {
  switch (tabs->tabPosition()) {
    case QTabWidget::West:
      return TabSide::kLeft;
    case QTabWidget::East:
      return TabSide::kRight;
    case QTabWidget::South:
      return TabSide::kBottom;
    case QTabWidget::North:
      break;
  }
  return TabSide::kTop;
}

// Across the selected tab's edge that meets the page: from 1 pixel inside the tab to 2 pixels
// into the page, 1 pixel shorter than the tab at each end.
QRect GapRect(const QRect& tab, const QRect& page, TabSide side, const ContainerLook& look) {
  // Three pixels with the default look, one in the tab and two in the page.
  const int depth = look.gapIntoTab + look.gapIntoPage;
  const int s = look.gapShorten;
  switch (side) {
    case TabSide::kTop:
      return QRect(tab.left() + s, page.top() - look.gapIntoTab, tab.width() - 2 * s, depth);
    case TabSide::kBottom:
      // QRect::bottom() is the last row inside, hence the + 1: a page ending at row 99 gives rows
      // 98 to 100, two in the page and one in the tab.
      return QRect(tab.left() + s, page.bottom() - look.gapIntoPage + 1, tab.width() - 2 * s,
                   depth);
    case TabSide::kLeft:
      return QRect(page.left() - look.gapIntoTab, tab.top() + s, depth, tab.height() - 2 * s);
    case TabSide::kRight:
      return QRect(page.right() - look.gapIntoPage + 1, tab.top() + s, depth, tab.height() - 2 * s);
  }
  return {};
}

// What a group box's or plain container's picture is drawn from.
void AddContainerInputs(PictureKey& inputs, const ContainerSkinRecord& container,
                        const ContainerLook& look) {
  const QWidget* control = container.window;
  AddBackdropInputs(inputs, control, control->rect());
  // The look is told apart by its address alone, so its fields must not change in place. Whatever
  // else the drawing comes to read must join this key, or an outdated picture would be shown
  // again.
  inputs << container.kind << container.third << quint64(quintptr(&look));
  // The inputs below affect only a caption, which other kinds do not have.
  if (container.kind != kContainerGroupBox) return;
  inputs << CaptionOf(container) << container.fontFace << container.fontSize << container.fontStyle
         << TextColourOf(control) << GroupBoxCaptionStyle(qobject_cast<const QGroupBox*>(control));
}

}  // namespace

int GroupBoxCaptionStyle(const QGroupBox* box) {
  if (!box) return 0;
  const Qt::Alignment alignment = Qt::Alignment(box->alignment());
  // Centre is tested first and returned alone, so it wins over a left or right flag.
  if (alignment & Qt::AlignHCenter) return kBsCenter;
  int style = 0;
  if (alignment & Qt::AlignLeft) style |= kBsLeft;
  if (alignment & Qt::AlignRight) style |= kBsRight;
  return style;
}

int GroupBoxCaptionX(int width, int textWidth, int style, const ContainerLook& look) {
  // The whole mask is compared, so that a centre value sharing bits with left or right is not
  // mistaken for either. In a box 200 wide, a text of 43 starts at 78 centred, at 10 on the left
  // and at 147 otherwise.
  if ((style & kBsCenter) == kBsCenter) return (width - textWidth) / 2;
  if (style & kBsLeft) return look.captionMargin;
  return width - textWidth - look.captionMargin;
}

QRect GroupBoxCaptionRect(const ContainerSkinRecord& container, const ContainerLook& look) {
  const QString text = CaptionOf(container);
  // The empty rectangle tells PaintGroupBox that there is no caption to clear or write.
  if (text.isEmpty() || !container.window) return {};
  const int n = MeasuredWidth(text, container);
  const int style = GroupBoxCaptionStyle(qobject_cast<const QGroupBox*>(container.window.data()));
  const int x = GroupBoxCaptionX(container.window->width(), n, style, look);
  return QRect(x, look.captionTop, n, container.fontSize + look.captionExtra);
}

void PaintGroupBox(const ContainerSkinRecord& container, QImage& image, const ContainerLook& look) {
  const int w = container.window->width();
  const int h = container.window->height();
  const QRect caption = GroupBoxCaptionRect(container, look);
  // What lies behind the caption, as the backdrop composed it, before the frame crosses it (none
  // without a caption: copying an empty rectangle would copy the whole picture).
  const qreal ratio = image.devicePixelRatio();
  QImage behindCaption;
  if (!caption.isEmpty()) {
    // copy() counts image pixels, so the rectangle is scaled up; setting the ratio afterwards lets
    // the piece be drawn back at its logical size.
    behindCaption = image.copy(QRect(caption.topLeft() * ratio, caption.size() * ratio));
    behindCaption.setDevicePixelRatio(ratio);
  }
  QPainter p(&image);
  const qreal top = look.frameTop;
  StrokeRounded(p, 0, top, w - 1, h - top - 1, look.outerCorner, QColorOf(kBlack, look.outerAlpha));
  StrokeRounded(p, 1, top + 1, w - 3, h - top - 3, look.innerCorner,
                QColorOf(kWhite, look.innerAlpha));
  if (caption.isEmpty()) return;
  // Source wipes out the frame line crossing the caption. The text then needs SourceOver to blend
  // with the restored backdrop.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(caption.topLeft(), behindCaption);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  DrawSkinText(p, CaptionOf(container), caption,
               SkinFont(container.fontFace, container.fontSize, container.fontStyle),
               TextColourOf(container.window), {TextAlign::kCentre, TextAlign::kNear});
}

void PaintTabControl(const ContainerSkinRecord& container, QImage& image,
                     const ContainerLook& look) {
  const auto* tabs = qobject_cast<const QTabWidget*>(container.window.data());
  if (!tabs) return;
  const TabSide side = SideOf(tabs);
  const QRect page = TabBodyRect(tabs);
  QPainter p(&image);
  StrokeRounded(p, page.x(), page.y(), page.width() - 1, page.height() - 1, look.pageCorner,
                QColorOf(kBlack, look.pageOuterAlpha));
  StrokeRounded(p, page.x() + 1, page.y() + 1, page.width() - 3, page.height() - 3, look.pageCorner,
                QColorOf(kWhite, look.pageInnerAlpha));
  const QTabBar* bar = tabs->tabBar();
  const int selected = tabs->currentIndex();
  for (int i = 0; i < tabs->count(); ++i) {
    // tabRect() is relative to the bar, while the picture is relative to the whole control.
    const QRect tab = bar->tabRect(i).translated(bar->pos());
    PaintTab(p, tab, tabs->tabText(i), tabs->tabIcon(i), i == selected, side,
             SkinFont(container.fontFace, container.fontSize, container.fontStyle),
             TextColourOf(tabs), look);
  }
  // With no current tab, the page's frame stays closed.
  if (selected < 0) return;
  // The selected tab opens into the page: its edge is what lies behind the control, tinted on
  // the top and left sides.
  const QRect gap =
      GapRect(bar->tabRect(selected).translated(bar->pos()), page, side, look) & tabs->rect();
  if (gap.isEmpty()) return;
  QImage behind = CaptureBehindControl(tabs, gap);
  // An outline colour of 0 means no tint. The temporary painter ends with its statement, before
  // the image is drawn from.
  if (container.outlineColour != 0 && (side == TabSide::kTop || side == TabSide::kLeft))
    QPainter(&behind).fillRect(behind.rect(), QColorOf(container.outlineColour, container.alpha));
  // Drawn last and in Source mode, so that it replaces both the page's frame and the tab's edge.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(gap.topLeft(), behind);
}

QImage PaintContainer(ContainerSkinRecord& container, const ContainerLook& look) {
  QWidget* control = container.window;
  if (!control) return {};
  const int w = control->width();
  const int h = control->height();
  // A tab control's picture reads its tabs as well; it is drawn at every render.
  const bool keepable = container.kind != kContainerTabControl;
  PictureKey inputs;
  if (keepable) AddContainerInputs(inputs, container, look);
  const QImage* kept = keepable ? container.picture.find(inputs) : nullptr;
  // QImage shares its pixels until one copy is changed, so taking the kept picture is cheap.
  QImage image = kept ? *kept : CaptureSharpBackdrop(control, QRect(0, 0, w, h));
  // A failed capture returns with the stale flags still set, so a later paint tries again.
  if (image.isNull()) return image;
  if (kept) {
    // Shown again as it is.
  } else if (container.kind == kContainerGroupBox) {
    PaintGroupBox(container, image, look);
  } else if (container.kind == kContainerTabControl) {
    // A plain container whose third is 0 shows its bare backdrop, with no frame.
    PaintTabControl(container, image, look);
  } else if (container.third != 0) {
    QPainter p(&image);
    StrokeRounded(p, 0, 0, w - 1, h - 1, look.plainOuterCorner,
                  QColorOf(kBlack, look.plainOuterAlpha));
    StrokeRounded(p, 1, 1, w - 3, h - 3, look.plainInnerCorner,
                  QColorOf(kWhite, look.plainInnerAlpha));
  }
  // Kept only once drawn, so the stored picture includes its frame and caption.
  if (keepable && !kept) container.picture.keep(inputs, image);
  PublishControlImage(control, image, false, true);
  container.backdropStale = false;
  container.childMoved = false;
  container.width = w;
  container.height = h;
  return image;
}

}  // namespace tarvelo
