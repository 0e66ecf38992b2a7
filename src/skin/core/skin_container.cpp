/*
 * Registers a group box, tab control or other widget as a container of its skinned window, then
 * skins the controls inside it. The record is appended before the children are handled; the event
 * filter and the index properties follow last.
 */
#include "skin/skin_engine.h"

#include <QGroupBox>
#include <QTabWidget>

#include "skin/core/control_dispatch.h"
#include "skin/core/family_skins.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"

namespace tarvelo {

void SkinContainer(QWidget* control, bool active, Colour outlineColour, int alpha, int third) {
  const int r = OwningWindowIndex(control);
  SkinWindowRecord* owner = SkinRecord(r);
  // A control without a skinned owner, or one already registered, is left unchanged.
  if (owner == nullptr || ContainerIndexOf(*owner, control) > 0) return;
  SkinWindowRecord& record = *owner;

  ContainerSkinRecord container;
  container.window = control;
  container.outlineColour = outlineColour;
  // Only the low eight bits are kept, so alpha belongs in 0 to 255; 300 would become 44.
  container.alpha = static_cast<quint8>(alpha);
  container.third = third;
  container.active = active;
  container.width = control->width();
  container.height = control->height();
  auto* tabs = qobject_cast<QTabWidget*>(control);
  if (qobject_cast<QGroupBox*>(control) || tabs) {
    container.active = true;
    container.kind = tabs ? kContainerTabControl : kContainerGroupBox;
    CaptureControlFontInto(container, control);
  }
  const int k = record.containers.append(std::move(container));

  // The controls of a tab control sit on its pages.
  InstallChildControls(record, control);
  if (tabs) {
    for (int page = 0; page < tabs->count(); ++page)
      InstallChildControls(record, tabs->widget(page));
  }

  // Looked up again by index because nested containers may have been appended meanwhile, and a
  // growing vector moves its elements; k itself stays right.
  ContainerSkinRecord& added = *record.containers.at(k);
  added.backdropStale = true;
  QObject* filter = AttachContainerSkin(control);
  added.previousProc = filter;
  SetProcProperty(control, filter);
  SetIndexProperty(control, prop::kHwLbId, k);
  SetIndexProperty(control, prop::kHwFuId, r);
}

}  // namespace tarvelo
