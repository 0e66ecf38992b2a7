#pragma once

// The veil the edit, combo box and list skins lay over their backdrop, and the copies of their
// pictures into and out of the window's CompositeBuffer. The platform keys colour (255, 0, 255)
// out of these copies; here a fully transparent pixel is the key.

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tarvelo {

// White at VeilAlpha, laid over a backdrop.
QColor VeilColour();
// Lays the veil over the painter's picture under control colours; without them the picture
// turns the platform's opaque white.
void FillVeilOrWhite(QPainter& painter, const QRect& area);
// The veiled backdrop of the control's client area (VeiledBackgroundBitmap), or of another
// rectangle of the control (a scroll area's viewport, below a list view's header).
QImage VeiledBackground(const QWidget* control);
QImage VeiledBackground(const QWidget* control, const QRect& rect);
// Makes an area of a picture the key: copies leave it out.
void ClearToKey(QPainter& painter, const QRegion& area);

// Copies the picture (the control's whole rectangle) into CompositeBuffer of the control's
// record, leaving out its keyed pixels and the control's visible non-transparent children.
void PublishKeyedImage(const QWidget* control, const QImage& image);
// Paints the control's last published picture from CompositeBuffer onto `target` (the control
// or one of its parts, in the target's paint event), leaving out the control's children.
void RestoreFromComposite(const QWidget* control, QWidget* target);

}  // namespace tarvelo
