#pragma once

// The frame of a skinned top-level window: its event filter (painting from the buffers, the caption
// buttons' hover fade and clicks, dragging and resizing through the platform, maximising, the
// window's state flags) and the entry points the engine core calls.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "skin/core/skin_records.h"
#include "skin/frame/caption_fade.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/frame_zones.h"

namespace tarvelo {

// Creates the frame's event filter for an installed window, installs it on the window and
// returns it; InstallSkin stores it in previousProc and Hw_hProc and deletes it when the window
// leaves the engine, before the record goes.
QObject* AttachWindowFrame(SkinWindowRecord& record);
// Re-renders the record's buffers; with present it also applies the rounded mask and updates
// the window.
void FullRepaint(SkinWindowRecord& record, bool present);
// Places the caption buttons (and their tooltips) for the window's current client width.
void LayoutCaptionButtons(SkinWindowRecord& record);
// Places the status strip and its segments; only called when statusHeight > 0.
void LayoutStatusStrip(SkinWindowRecord& record);

class WindowFrame : public QObject {
  Q_OBJECT

 public:
  // The frame lives inside the record's lifetime: it is deleted before its record is removed.
  explicit WindowFrame(SkinWindowRecord& record);

  // The frame of a skinned window, or nullptr.
  static WindowFrame* of(const QWidget* window);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // One step of the caption buttons' hover fade; the 20 ms timer calls it.
  void fadeTick();
  bool fadeTimerActive() const { return fadeTimer_.isActive(); }

  void maximizeToWorkArea();
  void restoreNormalGeometry();

 private:
  struct PendingMove {
    bool armed = false;   // pressed in the drag zone, not moved yet
    bool manual = false;  // the platform cannot move windows; we follow the mouse ourselves
    QPoint pressGlobal;
    QPoint windowAtPress;
  };

  void runFade(const FadeStep& step);
  bool onPaint(QEvent* event);
  void onShow();
  void onHide();
  void onResize();
  void onMouseMove(QMouseEvent* event);
  void onMousePress(QMouseEvent* event);
  void onMouseRelease(QMouseEvent* event);
  void onDoubleClick(QMouseEvent* event);
  void onLeave();
  void onWindowStateChange();
  bool onToolTip(QEvent* event);
  void beginDragOrResize(QMouseEvent* event);
  void setResizeCursor(QPoint at);
  void followManualMove(QMouseEvent* event);

  SkinWindowRecord& record_;
  const FrameLook& look_;
  QWidget* window_;
  QTimer fadeTimer_;
  // The caption button under the mouse at the last move or press; a release acts on it, so
  // pressing a button and releasing elsewhere does nothing.
  int buttonUnderMouse_ = 0;
  QRect normalGeometry_;
  PendingMove move_;
  bool resizeCursorSet_ = false;
};

}  // namespace tarvelo
