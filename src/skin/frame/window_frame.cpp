/*
 * Drives a skinned window from an event filter: paint events show the record's buffers, and mouse
 * events run the caption buttons, dragging and resizing. Handlers mostly change flags in the
 * shared record, and the next paint acts on them by rendering anew when fullRepaint is set or the
 * buffer size differs. A press arms a move or starts a resize, the following mouse move hands the
 * drag to the platform or follows it by hand, and the release clears that state and runs the
 * button under the mouse. Hover fading passes through runFade, whether it comes from a move, a
 * leave or the timer.
 */
#include "skin/frame/window_frame.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"
#include "skin/frame/caption_actions.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/caption_painter.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/frame_painter.h"
#include "skin/frame/working_set_trimmer.h"

namespace tarvelo {

namespace {

// After a restore from the taskbar the visible report lists repaint from a fresh backdrop.
void RefreshListViews(SkinWindowRecord& record) {
  for (auto& list : record.lists) {
    QWidget* control = list->window;
    if (control == nullptr || !control->isVisible() || !HasClassName(control, "SysListView32")) {
      continue;
    }
    list->markBackdropStale();
    control->update();
  }
}

// Every state other than active counts as inactive. The static flag makes the trimmer run once on
// leaving the active state, not again when one inactive state follows another.
void OnApplicationStateChanged(Qt::ApplicationState state) {
  static bool wasActive = true;
  const bool active = state == Qt::ApplicationActive;
  for (auto& record : SkinState().skinWindowTable) record->active = active;
  if (wasActive && !active) WorkingSetTrimmer();
  wasActive = active;
}

// The static connection is shared by all frames, so the handler runs once per change however many
// windows are skinned.
void FollowApplicationState() {
  static QMetaObject::Connection connection;
  if (connection) return;
  connection = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp,
                                &OnApplicationStateChanged);
}

QPoint PointOf(const QMouseEvent* event) {
  return event->position().toPoint();
}

}  // namespace

QObject* AttachWindowFrame(SkinWindowRecord& record) {
  auto* frame = new WindowFrame(record);
  record.window->installEventFilter(frame);
  return frame;
}

WindowFrame::WindowFrame(SkinWindowRecord& record)
    : QObject(record.window), record_(record), look_(kFrameLook), window_(record.window) {
  fadeTimer_.setInterval(kHoverFadeIntervalMs);
  connect(&fadeTimer_, &QTimer::timeout, this, &WindowFrame::fadeTick);
  // Without tracking, moves arrive only while a button is held, and neither the hover fade nor the
  // resize cursor would work.
  window_->setMouseTracking(true);
  if (record_.sizable) {
    // The minimum never exceeds the current size, since setMinimumSize would enlarge a smaller
    // window at once: a minimum width of 300 on a window 250 wide becomes 250.
    window_->setMinimumSize(std::min(record_.minTrackWidth, window_->width()),
                            std::min(record_.minTrackHeight, window_->height()));
  }
  FollowApplicationState();
}

WindowFrame* WindowFrame::of(const QWidget* window) {
  return qobject_cast<WindowFrame*>(ProcProperty(window));
}

// Returning true keeps the event from the window itself. Only a paint or a tooltip handled here
// does so; the other events are observed and passed on.
bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Paint:
      return onPaint(event);
    case QEvent::Show:
      // Spontaneous show and hide events come from the window system, for example on minimising,
      // and must not count as the program showing or hiding the window.
      if (!event->spontaneous()) onShow();
      break;
    case QEvent::Hide:
      if (!event->spontaneous()) onHide();
      break;
    case QEvent::Resize:
      onResize();
      break;
    case QEvent::MouseMove:
      onMouseMove(static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseButtonPress:
      onMousePress(static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseButtonRelease:
      onMouseRelease(static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseButtonDblClick:
      onDoubleClick(static_cast<QMouseEvent*>(event));
      break;
    case QEvent::Leave:
      onLeave();
      break;
    case QEvent::WindowTitleChange:
      if (record_.showCaptionText && record_.captionOn) {
        PaintCaptionText(record_, window_->windowTitle(), look_);
      }
      break;
    case QEvent::ActivationChange:
      record_.active = window_->isActiveWindow();
      break;
    case QEvent::WindowStateChange:
      onWindowStateChange();
      break;
    case QEvent::ToolTip:
      return onToolTip(event);
    default:
      break;
  }
  return false;
}

// Returning true replaces the window's own paintEvent; Qt still paints the child widgets
// afterwards. While minimised the event is passed on and the buffers stay as they are.
bool WindowFrame::onPaint(QEvent* event) {
  if (record_.minimized) return false;
  // A buffer of another size than the window would show a wrong picture: render it anew.
  if (record_.fullRepaint || record_.windowBuffer.size() != window_->size()) {
    RenderWindowBuffers(record_, look_);
    if (record_.restoringFromMinimised) {
      record_.restoringFromMinimised = false;
      RefreshListViews(record_);
    }
    record_.backgroundErased = false;
    record_.paintedOnShow = false;
  }
  record_.fullRepaint = false;
  QPainter painter(window_);
  PresentBuffer(record_, painter, static_cast<QPaintEvent*>(event)->rect(), look_);
  return true;
}

// Only a show before the first hide renders ahead of the paint event. Later ones keep the existing
// buffers and leave it to onPaint to check them.
void WindowFrame::onShow() {
  if (record_.hiddenOnce) {
    record_.paintedOnShow = false;
    return;
  }
  RenderWindowBuffers(record_, look_);
  if (record_.captionOn) ApplyWindowMask(record_, look_);
  record_.paintedOnShow = true;
  record_.fullRepaint = false;
}

void WindowFrame::onHide() {
  record_.hiddenOnce = true;
  record_.paintedOnShow = false;
}

void WindowFrame::onResize() {
  if (!record_.minimized) record_.markBackdropsStale();
  record_.hoveredButton = 0;
  SkinEngineState& state = SkinState();
  // The flag belongs to the engine, not to one window, so a single resize uses it up. Clearing
  // fullRepaint then is harmless to the picture, because onPaint also renders when the buffer size
  // does not match.
  if (state.firstSizePending) {
    state.firstSizePending = false;
    record_.fullRepaint = false;
  } else {
    record_.fullRepaint = true;
  }
  LayoutCaptionButtons(record_);
  if (record_.statusHeight > 0) LayoutStatusStrip(record_);
  if (record_.captionOn) ApplyWindowMask(record_, look_);
}

void WindowFrame::onMouseMove(QMouseEvent* event) {
  if (!record_.captionOn) return;
  if (!(event->buttons() & Qt::LeftButton)) {
    // The mouse is back without a button held: any move or resize by the platform is over.
    record_.moving = false;
    record_.sizing = false;
  } else if (move_.armed) {
    // Disarmed before the platform is asked, so that one press requests one system move. If there
    // is no window handle or the platform declines, the manual move takes over with this same
    // event.
    move_.armed = false;
    record_.moving = true;
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr || !handle->startSystemMove()) move_.manual = true;
  }
  if (move_.manual) followManualMove(event);
  // The platform reports hovering 1 ms after tracking starts; the first move stands for it.
  record_.mouseTracked = true;
  const QPoint at = PointOf(event);
  const FadeStep step = FadeOnMouseMove(record_, at.x(), at.y(), look_);
  buttonUnderMouse_ = record_.hoveredButton;
  runFade(step);
  if (record_.sizable && !record_.maximized) setResizeCursor(at);
}

void WindowFrame::onMousePress(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  record_.fadeIn.item = 0;
  if (!record_.captionOn) return;
  if (!record_.maximized && !record_.minimized) beginDragOrResize(event);
  const QPoint at = PointOf(event);
  const int button = CaptionButtonAt(record_, at.x(), at.y(), look_);
  buttonUnderMouse_ = button;
  if (button > 0) PaintCaptionButton(record_, button, true, 0, look_);
}

void WindowFrame::onMouseRelease(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  move_ = {};
  record_.moving = false;
  record_.sizing = false;
  // Zero stands for no button and buttons are numbered from 1, so the lookup also filters out a
  // release away from them.
  if (record_.captionOn && record_.captionButtons.contains(buttonUnderMouse_)) {
    DoCaptionButton(record_, buttonUnderMouse_);
  }
}

void WindowFrame::onDoubleClick(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (!record_.sizable || PointOf(event).y() > record_.captionHeight) return;
  if (const int button = MaximizeRestoreButton(record_)) DoCaptionButton(record_, button);
}

void WindowFrame::onLeave() {
  runFade(FadeOnMouseLeave(record_));
  // The flag limits this to a cursor the frame has set, so one set elsewhere is not removed.
  if (resizeCursorSet_) {
    window_->unsetCursor();
    resizeCursorSet_ = false;
  }
}

void WindowFrame::onWindowStateChange() {
  const bool minimizedNow = window_->isMinimized();
  if (minimizedNow && !record_.minimized) {
    // Minimised from outside, for example from the taskbar.
    record_.minimized = true;
    record_.fullRepaint = true;
  } else if (!minimizedNow && record_.minimized) {
    record_.minimized = false;
    record_.restoringFromMinimised = true;
    record_.fullRepaint = true;
  }
  // Maximised or restored by the window manager rather than by the caption button.
  const bool platformMaximized = window_->isMaximized();
  // A valid normalGeometry_ means maximizeToWorkArea enlarged the window by geometry alone. The
  // platform then reports it as not maximised, and following that would wrongly clear the record's
  // flag.
  if (platformMaximized != record_.maximized && !normalGeometry_.isValid()) {
    record_.maximized = platformMaximized;
    record_.fullRepaint = true;
  }
}

bool WindowFrame::onToolTip(QEvent* event) {
  if (!record_.tooltip) return false;
  auto* help = static_cast<QHelpEvent*>(event);
  const int button = CaptionButtonAt(record_, help->pos().x(), help->pos().y(), look_);
  if (button == 0) return false;
  const CaptionButton& b = *record_.captionButtons.at(button);
  // The button's rectangle bounds the tip, which Qt hides once the mouse leaves it; it is widened
  // to whole pixels to cover the entire button.
  QToolTip::showText(help->globalPos(), b.tooltipText, window_, b.rect.toAlignedRect());
  return true;
}

void WindowFrame::beginDragOrResize(QMouseEvent* event) {
  const QPoint at = PointOf(event);
  const FrameZone zone = FrameZoneAt(record_, window_->size(), at.x(), at.y(), look_);
  if (zone == FrameZone::kDrag) {
    // The move starts at the first mouse move, so that a double click still reaches the caption.
    move_ = {true, false, event->globalPosition().toPoint(), window_->pos()};
  } else if (IsResizeZone(zone)) {
    window_->setCursor(ZoneCursor(zone));
    resizeCursorSet_ = true;
    record_.fullRepaint = true;
    record_.sizing = true;
    if (QWindow* handle = window_->windowHandle()) handle->startSystemResize(ResizeEdges(zone));
  }
}

void WindowFrame::setResizeCursor(QPoint at) {
  const FrameZone zone = FrameZoneAt(record_, window_->size(), at.x(), at.y(), look_);
  if (IsResizeZone(zone)) {
    window_->setCursor(ZoneCursor(zone));
    resizeCursorSet_ = true;
  } else if (resizeCursorSet_) {
    window_->unsetCursor();
    resizeCursorSet_ = false;
  }
}

void WindowFrame::followManualMove(QMouseEvent* event) {
  // Measured from the press rather than from the last move, so rounding or skipped events do not
  // add up. Pressed at (500, 300) with the window at (400, 280), a mouse at (520, 310) puts the
  // window at (420, 290). Global positions are needed because local ones shift with the window.
  window_->move(move_.windowAtPress + event->globalPosition().toPoint() - move_.pressGlobal);
}

void WindowFrame::runFade(const FadeStep& step) {
  for (const CaptionButtonDraw& draw : step.draws) {
    PaintCaptionButton(record_, draw.button, false, draw.alpha, look_);
  }
  if (step.startTimer) fadeTimer_.start();
  // Comes after the start, so a step that asks for both leaves the timer stopped.
  if (step.stopTimer) fadeTimer_.stop();
}

void WindowFrame::fadeTick() {
  runFade(FadeOnTimerTick(record_, look_));
}

void WindowFrame::maximizeToWorkArea() {
  // When the platform has already maximised the window, its geometry is not the normal one and
  // must not be saved as such.
  if (!window_->isMaximized()) normalGeometry_ = window_->geometry();
  if (QScreen* screen = window_->screen()) window_->setGeometry(screen->availableGeometry());
}

void WindowFrame::restoreNormalGeometry() {
  if (window_->isMaximized()) {
    window_->showNormal();
  } else if (normalGeometry_.isValid()) {
    window_->setGeometry(normalGeometry_);
  }
  // Clearing the saved rectangle lets onWindowStateChange follow the platform's maximised state
  // again.
  normalGeometry_ = QRect();
}

}  // namespace tarvelo
