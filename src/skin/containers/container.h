#pragma once

// Registered containers (group boxes, tab controls, toolbars holding controls): the event filter
// that stands for the container's window procedure, and their removal.

#include <QImage>
#include <QObject>
#include <QWidget>

#include "skin/containers/container_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

// Installs the container filter on a container SkinContainer is registering and returns it
// (Hw_hProc). The container leaves its window's list when it is destroyed.
QObject* AttachContainer(QWidget* container);

// Takes a container out of the engine: its own handling back, its record out of the window's
// containers, Hw_lbID renumbered on the containers after it.
void RemoveContainer(int windowIndex, int containerIndex);

// The handling of one container. Its record sits in a list that moves it when containers come
// and go, so the filter finds it through the container's properties at each event. The filter
// is a child of its container and dies with it.
class ContainerFilter : public QObject {
  Q_OBJECT
 public:
  explicit ContainerFilter(QWidget* container);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ContainerSkinRecord* record() const;
  bool paint(const QRect& area);
  void onMove();
  // A container inside another is a child of it: its move renders the outer one again.
  void markParentChildMoved();
  void onTabChanged();

  QWidget* container_;
  QWidget* tabBar_ = nullptr;  // a tab control's tabs are painted in the control's picture
  const ContainerLook& look_;
  QImage picture_;      // the last render; a plain repaint is one copy of it
  qint64 bodyKey_ = 0;  // the window buffer the picture was cut from
};

}  // namespace tarvelo
