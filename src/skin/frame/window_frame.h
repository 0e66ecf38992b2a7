#pragma once

// The frame's event filter on a skinned top-level window: painting from the buffers, the caption
// buttons' hover fade and clicks, dragging and resizing through the platform, maximising, and the
// window's state flags. One filter per window, owned by the window; its record is looked up by
// the window's Hw_lbID at every event, since removals renumber the records.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "skin/frame/caption_fade.h"
#include "skin/frame/frame_zones.h"

namespace tarvelo {

class WindowFrame : public QObject {
  Q_OBJECT

 public:
  explicit WindowFrame(QWidget* window);

  // The frame of a skinned window, or nullptr.
  static WindowFrame* Of(const QWidget* window);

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

  int recordIndex() const;
  void runFade(int index, const FadeStep& step);
  bool onPaint(int index, QEvent* event);
  void onShow(int index);
  void onHide(int index);
  void onResize(int index);
  void onMouseMove(int index, QMouseEvent* event);
  void onMousePress(int index, QMouseEvent* event);
  void onMouseRelease(int index, QMouseEvent* event);
  void onDoubleClick(int index, QMouseEvent* event);
  void onLeave(int index);
  void onWindowStateChange(int index);
  bool onToolTip(int index, QEvent* event);
  void beginDragOrResize(int index, QMouseEvent* event);
  void setResizeCursor(int index, QPoint at);
  void followManualMove(QMouseEvent* event);

  QWidget* window_;
  QTimer fadeTimer_;
  QRect normalGeometry_;
  PendingMove move_;
  bool resizeCursorSet_ = false;
};

}  // namespace tarvelo
