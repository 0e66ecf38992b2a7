#pragma once

// The backdrop a control is painted on, cut from its window's buffer, and the publishing of its
// finished picture into CompositeBuffer.

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "skin/core/kept_picture.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

// A child that lets its parent show through: a label without background fill, or a widget with
// a translucent background. Such children are not cut out of copies.
bool IsTransparentChild(const QWidget* child);
// The child windows of a widget as the skins see them: visible direct children that are not
// windows, without Qt's own parts of a compound widget (objectName "qt_..."; the tool buttons of a
// toolbar), which stand for what the platform's controls draw themselves.
QList<QWidget*> ChildWindows(const QWidget* window);
// The window's rectangle (own coordinates) minus its non-transparent child windows.
QRegion ExcludeChildren(const QWidget* window);
// The window's rectangle minus its child windows that are not skinned (no Hw_FuID).
QRegion ExcludeUnskinnedChildren(const QWidget* window);

// The nearest skinned ancestor of a control: its record, and the container (0: the top-level
// window itself) it was found as.
struct SkinnedAncestor {
  SkinWindowRecord* record = nullptr;
  int container = 0;
  QWidget* window = nullptr;
};
SkinnedAncestor NearestSkinnedAncestor(const QWidget* control);

// What lies behind `rect` (control coordinates) of the control: the window body cut from the
// owning record's WindowBuffer, with the tint of the container the control is in (or is).
// A null image for an empty rectangle; a cleared one for a control outside any skinned window.
QImage CaptureControlBackdrop(const QWidget* control, const QRect& rect);
// Adds to a kept picture's key what CaptureControlBackdrop(control, rect) reads: the window's
// body pictures, the place cut from them, the tints laid over it and the device pixel ratio.
void AddBackdropInputs(PictureKey& key, const QWidget* control, const QRect& rect);
// What lies behind a container, without its own tint: the window body with the tint of the
// container it sits in, as a plain control there would see it.
QImage CaptureBehindControl(const QWidget* control, const QRect& rect);
// CaptureControlBackdrop's backdrop at the control's device pixel ratio, for a picture whose
// lines and text are drawn on it: on a scaled screen they are drawn at the screen's pixels
// instead of being enlarged afterwards. Its painter works in control units; at ratio 1 it is the
// same image.
QImage CaptureSharpBackdrop(const QWidget* control, const QRect& rect);

// Copies a control's finished picture into CompositeBuffer of its record, at its client area
// (or, with wholeWindow, its whole rectangle), leaving out its visible non-transparent children.
// A picture at a device pixel ratio is reduced to the buffer's control units.
void PublishControlImage(const QWidget* control, const QImage& source, bool inToolbar = false,
                         bool wholeWindow = false);

}  // namespace tarvelo
