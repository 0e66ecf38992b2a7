/*
 * Registers a control as a container of its skinned window: it appends a record, skins the child
 * controls, then attaches the container's own filter and notes both indexes on the control.
 */
#include <QGroupBox>
#include <QTabWidget>

#include "skin/control_dispatch.h"
#include "skin/family_skins.h"
#include "skin/skin_engine.h"

namespace tarvelo {

void SkinContainer(QWidget* control, bool active, Colour outlineColour, int alpha, int third) {
  const int r = OwningWindowIndex(control);
  // A control outside a skinned window, or one already registered, is left as it is, so a repeated
  // call adds no second record.
  if (r == 0 || ContainerIndexOf(r, control) > 0) return;
  SkinWindowRecord& record = *SkinRecord(r);

  ContainerSkinRecord container;
  container.window = control;
  container.outlineColour = outlineColour;
  container.alpha = static_cast<quint8>(alpha);
  container.third = third;
  container.active = active;
  container.width = control->width();
  container.height = control->height();
  auto* tabs = qobject_cast<QTabWidget*>(control);
  if (qobject_cast<QGroupBox*>(control) || tabs) {
    // Group boxes and tab controls are active whatever the caller passed.
    container.active = true;
    container.kind = tabs ? kContainerTabControl : kContainerGroupBox;
    const ControlFont font = CaptureControlFont(control);
    container.fontFace = font.face;
    container.fontSize = font.size;
    container.fontStyle = font.style;
  }
  const int k = record.containers.append(std::move(container));

  // The controls of a tab control sit on its pages.
  InstallChildControls(r, control);
  if (tabs) {
    for (int page = 0; page < tabs->count(); ++page) InstallChildControls(r, tabs->widget(page));
  }

  // Looked up again by index, so that no reference into the list is held across the child
  // installation.
  ContainerSkinRecord& added = *SkinRecord(r)->containers.at(k);
  added.backdropStale = true;
  QObject* filter = AttachContainerSkin(control);
  added.previousProc = filter;
  SetProcProperty(control, filter);
  SetIndexProperty(control, prop::kHwLbId, k);
  SetIndexProperty(control, prop::kHwFuId, r);
}

}  // namespace tarvelo
