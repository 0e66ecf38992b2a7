/*
 * Covers real scroll bars with widgets that only paint, leaving the mouse to the bars beneath.
 * ReadScrollBarInfo measures a bar through its style, and both the placing and the painting of an
 * overlay use its result. CreateScrollOverlay makes the overlay a sibling of the control and ties
 * a ScrollOverlayProc to it by a property, through which the move and repaint functions find it
 * again. A repaint request stores the hot part, which the next paint uses once.
 */
#include "skin/controls/scroll.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <utility>

#include "skin/controls/edit_list_styles.h"
#include "skin/controls/scroll_look.h"
#include "skin/controls/scroll_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/primitives/control_backdrop.h"

namespace tarvelo {
namespace {

// The real bars get the platform's thickness, so that the client area, the line buttons and the
// thumb lie where the overlay's figures expect them.
class PlatformScrollBarStyle : public QProxyStyle {
 public:
  // Only the bar extent is replaced; other metrics go to the base style.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ScrollBarExtent) return kScrollLook.barThickness;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// One instance serves all bars, since setStyle does not take ownership. The application owns it,
// and the QPointer turns null when it is destroyed, so a later call makes a new one.
QStyle* PlatformScrollBarStyleInstance() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new PlatformScrollBarStyle;
    style->setParent(qApp);
  }
  return style;
}

// Filled by hand because QScrollBar's own initStyleOption is protected. The style computes the
// line button and thumb rectangles from these values.
QStyleOptionSlider SliderOption(const QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  // Position and value differ while the thumb is dragged with tracking off, so both are passed on.
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

// ScrollOverlayProc: paints the overlay through the control's painter with the hot part asked
// for by the last repaint request, or none when the platform asks for the paint itself.
class ScrollOverlayProc : public QObject {
 public:
  // The overlay owns this object, but parts is kept by reference and must live as long as the
  // overlay can paint.
  ScrollOverlayProc(QWidget* overlay, QWidget* control, Qt::Orientation orientation,
                    ScrollParts& parts)
      : QObject(overlay),
        overlay_(overlay),
        control_(control),
        orientation_(orientation),
        parts_(parts) {}

  // Gives null if the property holds nothing or an object of another type, so callers have to test
  // the result.
  static ScrollOverlayProc* of(const QWidget* overlay) {
    return dynamic_cast<ScrollOverlayProc*>(ProcProperty(overlay));
  }

  QWidget* control() const { return control_; }
  Qt::Orientation orientation() const { return orientation_; }
  // Qt merges updates, so after several requests before one paint the last hot part counts.
  void requestPaint(int hotPart) {
    pendingHot_ = hotPart;
    overlay_->update();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The QPointer is null once the control is gone, which covers paints before the overlay's
    // deferred deletion.
    if (watched != overlay_ || event->type() != QEvent::Paint || !control_) return false;
    // The exchange takes the hot part and resets it to none, so a later paint without a request
    // shows no highlight.
    const QImage image =
        PaintOverlayImage(overlay_, orientation_, ReadScrollBarInfo(control_, orientation_),
                          std::exchange(pendingHot_, kPartNone), parts_, kScrollLook);
    QPainter painter(overlay_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    PublishControlImage(overlay_, image);
    return true;
  }

 private:
  QWidget* overlay_;
  QPointer<QWidget> control_;
  Qt::Orientation orientation_;
  ScrollParts& parts_;
  int pendingHot_ = kPartNone;
};

}  // namespace

// Without a bar or a parent the default info is returned.
ScrollBarInfo ReadScrollBarInfo(const QWidget* control, Qt::Orientation orientation) {
  ScrollBarInfo info;
  const QScrollBar* bar = ScrollBarOf(control, orientation);
  const QWidget* parent = control->parentWidget();
  if (!bar || !parent) return info;
  // Mapped to the control's parent, because the overlay is a child of that parent and is placed in
  // its coordinates.
  const QPoint at = bar->mapTo(parent, QPoint(0, 0));
  // A bar that is not shown keeps its position but gets an empty size, so moving the overlay there
  // collapses it.
  info.rect = ShowsScrollBar(control, orientation) ? QRect(at, bar->size()) : QRect(at, QSize());
  const QStyleOptionSlider option = SliderOption(bar);
  const QRect line =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar);
  const QRect thumb =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const bool vertical = orientation == Qt::Vertical;
  info.lineButton = vertical ? line.height() : line.width();
  info.thumbTop = vertical ? thumb.top() : thumb.left();
  // QRect's bottom and right are the last pixel inside, so 1 is added for an exclusive end: a
  // thumb at 20 and 30 long has bottom 49 and ends at 50.
  info.thumbBottom = vertical ? thumb.bottom() + 1 : thumb.right() + 1;
  // A range with equal ends leaves nothing to scroll and counts as unavailable, like a disabled
  // bar.
  info.unavailable = !bar->isEnabled() || bar->minimum() == bar->maximum();
  return info;
}

// The filter receives the events of each bar, and those of its container where that is not the
// control itself.
void WatchScrollBars(QWidget* control, QObject* filter) {
  for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
    QScrollBar* bar = ScrollBarOf(control, orientation);
    if (!bar) continue;
    bar->setStyle(PlatformScrollBarStyleInstance());
    bar->setMouseTracking(true);
    bar->installEventFilter(filter);
    // Qt shows and hides a bar's container, not the bar.
    if (bar->parentWidget() != control) bar->parentWidget()->installEventFilter(filter);
  }
}

QWidget* CreateScrollOverlay(QWidget* control, Qt::Orientation orientation, bool visible,
                             ScrollParts& parts) {
  QWidget* parent = control->parentWidget();
  // An overlay needs a parent to share with the control, so callers must accept null.
  if (!parent) return nullptr;
  auto* overlay = new QWidget(parent);
  overlay->setObjectName(QStringLiteral("ScrollOverlay"));
  // Created disabled on the platform: the mouse reaches the real scroll bar beneath.
  overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Promises Qt that each paint covers the whole overlay, so nothing is erased beneath it first.
  overlay->setAttribute(Qt::WA_OpaquePaintEvent);
  overlay->setProperty(prop::kMngdZct, QVariant::fromValue<QObject*>(control));
  SetIndexProperty(overlay, prop::kHwFuId, IndexProperty(control, prop::kHwFuId));
  auto* proc = new ScrollOverlayProc(overlay, control, orientation, parts);
  overlay->installEventFilter(proc);
  SetProcProperty(overlay, proc);
  // An overlay created hidden gets a placeholder square until MoveScrollOverlay places it.
  const QRect place = visible ? ReadScrollBarInfo(control, orientation).rect
                              : QRect(0, 0, kScrollLook.hiddenSize, kScrollLook.hiddenSize);
  overlay->setGeometry(place);
  overlay->setVisible(visible);
  // A control taken away while its window stays leaves no overlay behind.
  QObject::connect(control, &QObject::destroyed, overlay, &QObject::deleteLater);
  overlay->raise();
  return overlay;
}

// Does nothing for a null overlay, one without its proc, or one whose control is gone.
void MoveScrollOverlay(QWidget* overlay) {
  const ScrollOverlayProc* proc = overlay ? ScrollOverlayProc::of(overlay) : nullptr;
  if (!proc || !proc->control()) return;
  overlay->setGeometry(ReadScrollBarInfo(proc->control(), proc->orientation()).rect);
}

// Only schedules the paint; the picture is made when the overlay's paint event arrives.
void PaintScrollOverlay(QWidget* overlay, int hotPart) {
  if (ScrollOverlayProc* proc = overlay ? ScrollOverlayProc::of(overlay) : nullptr)
    proc->requestPaint(hotPart);
}

int HitTestScrollOverlay(const QWidget* overlay, const ScrollParts& parts, QPoint globalPoint) {
  if (!overlay) return kPartNone;
  // Turns the point into overlay coordinates: with the overlay's corner at global (300, 100), the
  // point (305, 110) becomes (5, 10).
  const QPoint at = globalPoint - overlay->mapToGlobal(QPoint(0, 0));
  // The arrows are tested before the thumb and win where rectangles overlap; a point on the bare
  // track gives none.
  if (parts.firstArrow.contains(at)) return kPartFirstArrow;
  if (parts.secondArrow.contains(at)) return kPartSecondArrow;
  if (parts.thumb.contains(at)) return kPartThumb;
  return kPartNone;
}

}  // namespace tarvelo
