/*
 * Lays the white veil over captured backdrops and moves control pictures into and out of the
 * composite buffer of the window's record. Publishing and restoring find that record through the
 * control's index properties and share one clip, which leaves the control's opaque children alone.
 * Both do nothing when there is no record or its buffer is null. A restore shows what the buffer
 * holds at that moment, so the picture has to be published first.
 */
#include "skin/controls/edit_veil.h"

#include "skin/controls/edit_geometry.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/control_backdrop.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_geometry.h"

namespace tarvelo {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

SkinWindowRecord* CompositeOwner(const QWidget* control) {
  int r = IndexProperty(control, prop::kHwFuId);
  // An index of 0 means the property names no record, so the second property is tried.
  if (r == 0) r = IndexProperty(control, prop::kHwLbId);
  SkinWindowRecord* record = SkinRecord(r);
  return record && !record->compositeBuffer.isNull() ? record : nullptr;
}

// The control's rectangle in the window, without its visible non-transparent children.
QRegion UncoveredInWindow(const QWidget* control, const QRect& place) {
  QRegion region(place);
  for (const QWidget* child : ChildWindows(control)) {
    // Child geometry is relative to the control: with the control at (50, 60), a child at (3, 4)
    // is cut out at (53, 64).
    if (!IsTransparentChild(child)) region -= child->geometry().translated(place.topLeft());
  }
  return region;
}

}  // namespace

QColor VeilColour() {
  return QColorOf(kWhite, SkinState().veilAlpha);
}

void FillVeilOrWhite(QPainter& painter, const QRect& area) {
  if (SkinState().skinCtlColours) {
    painter.fillRect(area, VeilColour());
    return;
  }
  // Source mode replaces the pixels, alpha included, instead of blending; the caller's mode is put
  // back afterwards.
  const QPainter::CompositionMode mode = painter.compositionMode();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(area, QColorOf(kWhite));
  painter.setCompositionMode(mode);
}

QImage VeiledBackground(const QWidget* control) {
  return VeiledBackground(control, ClientRectInWindow(control));
}

QImage VeiledBackground(const QWidget* control, const QRect& rect) {
  QImage image = CaptureControlBackdrop(control, rect);
  // The veil is laid here whether or not control colours are on, unlike in FillVeilOrWhite.
  if (!image.isNull()) QPainter(&image).fillRect(image.rect(), VeilColour());
  return image;
}

void ClearToKey(QPainter& painter, const QRegion& area) {
  // Setting the clip replaces the caller's own, so the painter's state is saved and restored
  // around the clearing.
  painter.save();
  painter.setClipRegion(area);
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.fillRect(area.boundingRect(), Qt::transparent);
  painter.restore();
}

void PublishKeyedImage(const QWidget* control, const QImage& image) {
  SkinWindowRecord* record = CompositeOwner(control);
  if (!record || image.isNull()) return;
  const QRect place = ControlRectInWindow(control);
  QPainter painter(&record->compositeBuffer);
  painter.setClipRegion(UncoveredInWindow(control, place));
  // A picture at the screen's pixels is reduced to the buffer's units.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, image.devicePixelRatio() != 1);
  // Key pixels are transparent: drawn over, they leave the buffer as it was.
  painter.drawImage(place.topLeft(), image);
}

void RestoreFromComposite(const QWidget* control, QWidget* target) {
  const SkinWindowRecord* record = CompositeOwner(control);
  if (!record) return;
  const QRect place = ControlRectInWindow(control);
  const QPoint targetInControl = target->mapTo(control, QPoint(0, 0));
  QPainter painter(target);
  // Moves the origin so that window coordinates can be used below. With the control at (50, 60)
  // and the target at (2, 2) inside it, the shift is (-52, -62), and window point (52, 62) lands
  // on the target's corner. It must come before the clip, which is given in window coordinates.
  painter.translate(-targetInControl - place.topLeft());
  painter.setClipRegion(UncoveredInWindow(control, place));
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(place.topLeft(), record->compositeBuffer, place);
}

}  // namespace tarvelo
