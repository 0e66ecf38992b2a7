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

#include "skin/frame/caption_actions.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/caption_painter.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/frame_painter.h"
#include "skin/frame/working_set_trimmer.h"

namespace tarvelo {

namespace {

// The caption button under the mouse at the last move or press over any skinned window; a
// release acts on it, so pressing a button and releasing elsewhere does nothing.
int g_buttonUnderMouse = 0;

constexpr ControlFamily kFamilies[] = {
    ControlFamily::kButtons,   ControlFamily::kEdits,        ControlFamily::kLists,
    ControlFamily::kTrackbars, ControlFamily::kProgressBars, ControlFamily::kComboBoxes,
    ControlFamily::kUpDowns,   ControlFamily::kHeaders,      ControlFamily::kToolbars,
};

void MarkBackdropsStale(SkinWindowRecord& record) {
  for (ControlFamily family : kFamilies) {
    for (auto& control : record.family(family)) control->markBackdropStale();
  }
  for (ContainerSkinRecord& container : record.containers) container.backdropStale = true;
}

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

void OnApplicationStateChanged(Qt::ApplicationState state) {
  static bool wasActive = true;
  const bool active = state == Qt::ApplicationActive;
  for (auto& record : SkinState().skinWindowTable) record->active = active;
  if (wasActive && !active) WorkingSetTrimmer();
  wasActive = active;
}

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

QObject* AttachWindowFrame(QWidget* window) {
  auto* frame = new WindowFrame(window);
  window->installEventFilter(frame);
  return frame;
}

WindowFrame::WindowFrame(QWidget* window) : QObject(window), window_(window) {
  fadeTimer_.setInterval(frame_look::kFadeIntervalMs);
  connect(&fadeTimer_, &QTimer::timeout, this, &WindowFrame::fadeTick);
  window_->setMouseTracking(true);
  if (const SkinWindowRecord* record = SkinRecord(recordIndex()); record && record->sizable) {
    window_->setMinimumSize(std::min(record->minTrackWidth, window_->width()),
                            std::min(record->minTrackHeight, window_->height()));
  }
  FollowApplicationState();
}

WindowFrame* WindowFrame::Of(const QWidget* window) {
  return qobject_cast<WindowFrame*>(ProcProperty(window));
}

int WindowFrame::recordIndex() const {
  return IndexProperty(window_, prop::kHwLbId);
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  const int index = recordIndex();
  SkinWindowRecord* record = SkinRecord(index);
  if (record == nullptr) return false;
  switch (event->type()) {
    case QEvent::Paint:
      return onPaint(index, event);
    case QEvent::Show:
      if (!event->spontaneous()) onShow(index);
      break;
    case QEvent::Hide:
      if (!event->spontaneous()) onHide(index);
      break;
    case QEvent::Resize:
      onResize(index);
      break;
    case QEvent::MouseMove:
      onMouseMove(index, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseButtonPress:
      onMousePress(index, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseButtonRelease:
      onMouseRelease(index, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseButtonDblClick:
      onDoubleClick(index, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::Leave:
      onLeave(index);
      break;
    case QEvent::WindowTitleChange:
      if (record->showCaptionText && record->captionOn) {
        PaintCaptionText(index, window_->windowTitle());
      }
      break;
    case QEvent::ActivationChange:
      record->active = window_->isActiveWindow();
      break;
    case QEvent::WindowStateChange:
      onWindowStateChange(index);
      break;
    case QEvent::ToolTip:
      return onToolTip(index, event);
    default:
      break;
  }
  return false;
}

bool WindowFrame::onPaint(int index, QEvent* event) {
  SkinWindowRecord& record = *SkinRecord(index);
  if (record.minimized) return false;
  // A buffer of another size than the window would show a wrong picture: render it anew.
  if (record.fullRepaint || record.windowBuffer.size() != window_->size()) {
    RenderWindowBuffers(index);
    if (record.restoringFromMinimised) {
      record.restoringFromMinimised = false;
      RefreshListViews(record);
    }
    record.backgroundErased = false;
    record.paintedOnShow = false;
  }
  record.fullRepaint = false;
  QPainter painter(window_);
  PresentBuffer(record, painter, static_cast<QPaintEvent*>(event)->rect());
  return true;
}

void WindowFrame::onShow(int index) {
  SkinWindowRecord& record = *SkinRecord(index);
  if (record.hiddenOnce) {
    record.paintedOnShow = false;
    return;
  }
  RenderWindowBuffers(index);
  if (record.captionOn) ApplyWindowMask(record);
  record.paintedOnShow = true;
  record.fullRepaint = false;
}

void WindowFrame::onHide(int index) {
  SkinWindowRecord& record = *SkinRecord(index);
  record.hiddenOnce = true;
  record.paintedOnShow = false;
}

void WindowFrame::onResize(int index) {
  SkinWindowRecord& record = *SkinRecord(index);
  if (!record.minimized) MarkBackdropsStale(record);
  record.hoveredButton = 0;
  SkinEngineState& state = SkinState();
  if (state.firstSizePending) {
    state.firstSizePending = false;
    record.fullRepaint = false;
  } else {
    record.fullRepaint = true;
  }
  LayoutCaptionButtons(index);
  if (record.statusHeight > 0) LayoutStatusStrip(index);
  if (record.captionOn) ApplyWindowMask(record);
}

void WindowFrame::onMouseMove(int index, QMouseEvent* event) {
  SkinWindowRecord& record = *SkinRecord(index);
  if (!record.captionOn) return;
  if (!(event->buttons() & Qt::LeftButton)) {
    // The mouse is back without a button held: any move or resize by the platform is over.
    record.moving = false;
    record.sizing = false;
  } else if (move_.armed) {
    move_.armed = false;
    record.moving = true;
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr || !handle->startSystemMove()) move_.manual = true;
  }
  if (move_.manual) followManualMove(event);
  // The platform reports hovering 1 ms after tracking starts; the first move stands for it.
  record.mouseTracked = true;
  const QPoint at = PointOf(event);
  const FadeStep step = FadeOnMouseMove(record, at.x(), at.y());
  g_buttonUnderMouse = record.hoveredButton;
  runFade(index, step);
  if (record.sizable && !record.maximized) setResizeCursor(index, at);
}

void WindowFrame::onMousePress(int index, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  SkinWindowRecord& record = *SkinRecord(index);
  record.fadeIn.button = 0;
  if (!record.captionOn) return;
  if (!record.maximized && !record.minimized) beginDragOrResize(index, event);
  const QPoint at = PointOf(event);
  const int button = CaptionButtonAt(record, at.x(), at.y());
  g_buttonUnderMouse = button;
  if (button > 0) PaintCaptionButton(index, button, true, 0);
}

void WindowFrame::onMouseRelease(int index, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  move_ = {};
  SkinWindowRecord& record = *SkinRecord(index);
  record.moving = false;
  record.sizing = false;
  if (record.captionOn && record.captionButtons.contains(g_buttonUnderMouse)) {
    DoCaptionButton(index, g_buttonUnderMouse);
  }
}

void WindowFrame::onDoubleClick(int index, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const SkinWindowRecord& record = *SkinRecord(index);
  if (!record.sizable || PointOf(event).y() > record.captionHeight) return;
  if (const int button = MaximizeRestoreButton(record)) DoCaptionButton(index, button);
}

void WindowFrame::onLeave(int index) {
  runFade(index, FadeOnMouseLeave(*SkinRecord(index)));
  if (resizeCursorSet_) {
    window_->unsetCursor();
    resizeCursorSet_ = false;
  }
}

void WindowFrame::onWindowStateChange(int index) {
  SkinWindowRecord& record = *SkinRecord(index);
  const bool minimizedNow = window_->isMinimized();
  if (minimizedNow && !record.minimized) {
    // Minimised from outside, for example from the taskbar.
    record.minimized = true;
    record.fullRepaint = true;
  } else if (!minimizedNow && record.minimized) {
    record.minimized = false;
    record.restoringFromMinimised = true;
    record.fullRepaint = true;
  }
  // Maximised or restored by the window manager rather than by the caption button.
  const bool platformMaximized = window_->isMaximized();
  if (platformMaximized != record.maximized && !normalGeometry_.isValid()) {
    record.maximized = platformMaximized;
    record.fullRepaint = true;
  }
}

bool WindowFrame::onToolTip(int index, QEvent* event) {
  const SkinWindowRecord& record = *SkinRecord(index);
  if (!record.tooltip) return false;
  auto* help = static_cast<QHelpEvent*>(event);
  const int button = CaptionButtonAt(record, help->pos().x(), help->pos().y());
  if (button == 0) return false;
  const CaptionButton& b = *record.captionButtons.at(button);
  QToolTip::showText(help->globalPos(), b.tooltipText, window_, b.rect.toAlignedRect());
  return true;
}

void WindowFrame::beginDragOrResize(int index, QMouseEvent* event) {
  SkinWindowRecord& record = *SkinRecord(index);
  const QPoint at = PointOf(event);
  const FrameZone zone = FrameZoneAt(record, window_->size(), at.x(), at.y());
  if (zone == FrameZone::kDrag) {
    // The move starts at the first mouse move, so that a double click still reaches the caption.
    move_ = {true, false, event->globalPosition().toPoint(), window_->pos()};
  } else if (IsResizeZone(zone)) {
    window_->setCursor(ZoneCursor(zone));
    resizeCursorSet_ = true;
    record.fullRepaint = true;
    record.sizing = true;
    if (QWindow* handle = window_->windowHandle()) handle->startSystemResize(ResizeEdges(zone));
  }
}

void WindowFrame::setResizeCursor(int index, QPoint at) {
  const FrameZone zone = FrameZoneAt(*SkinRecord(index), window_->size(), at.x(), at.y());
  if (IsResizeZone(zone)) {
    window_->setCursor(ZoneCursor(zone));
    resizeCursorSet_ = true;
  } else if (resizeCursorSet_) {
    window_->unsetCursor();
    resizeCursorSet_ = false;
  }
}

void WindowFrame::followManualMove(QMouseEvent* event) {
  window_->move(move_.windowAtPress + event->globalPosition().toPoint() - move_.pressGlobal);
}

void WindowFrame::runFade(int index, const FadeStep& step) {
  for (const CaptionButtonDraw& draw : step.draws) {
    PaintCaptionButton(index, draw.button, false, draw.alpha);
  }
  if (step.startTimer) fadeTimer_.start();
  if (step.stopTimer) fadeTimer_.stop();
}

void WindowFrame::fadeTick() {
  const int index = recordIndex();
  SkinWindowRecord* record = SkinRecord(index);
  if (record == nullptr) {
    fadeTimer_.stop();
    return;
  }
  runFade(index, FadeOnTimerTick(*record));
}

void WindowFrame::maximizeToWorkArea() {
  if (!window_->isMaximized()) normalGeometry_ = window_->geometry();
  if (QScreen* screen = window_->screen()) window_->setGeometry(screen->availableGeometry());
}

void WindowFrame::restoreNormalGeometry() {
  if (window_->isMaximized()) {
    window_->showNormal();
  } else if (normalGeometry_.isValid()) {
    window_->setGeometry(normalGeometry_);
  }
  normalGeometry_ = QRect();
}

}  // namespace tarvelo
