#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include "skin/strip/nav_strip_hover.h"
#include "skin/strip/nav_strip_look.h"

namespace tarvelo {

// The strip's handling of its canvas: painting from the buffer, the mouse, the 20 ms hover fade
// and the tooltips. The record owns its filter, so the filter never outlives it.
class NavStripFilter : public QObject {
  Q_OBJECT
 public:
  explicit NavStripFilter(NavStripRecord& strip);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // One 20 ms step of the hover fade; the timer calls it, tests and benchmarks may too.
  void fadeTick();
  bool fadeTimerActive() const { return timer_.isActive(); }

 private:
  void apply(const StripReaction& reaction);
  bool paint(QEvent* event);
  bool showTooltip(QEvent* event);
  void markContainerStale();

  NavStripRecord& strip_;
  const NavStripLook& look_;
  QWidget* canvas_;
  QTimer timer_;
};

}  // namespace tarvelo
