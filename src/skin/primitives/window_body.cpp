/*
 * Paints a window body in layers, each over the one before: base colour, image, overlay, caption
 * gloss. A record with image bytes of its own supplies colour, image and placement together;
 * otherwise all three come from the engine state. AddWindowBodyInputs makes the same choice when
 * it fills the key, so anything new that the painting reads must be added there as well, or two
 * different bodies would get equal keys.
 */
#include "skin/primitives/window_body.h"

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"

namespace tarvelo {
namespace {

// The caption gloss: white fading out, or the overlay colour fading in.
constexpr int kGlossWhiteAlpha = 150;
constexpr double kGlossOverlayShare = 0.2;

// Copies of the image side by side across the width, every second one mirrored left to right.
void TileAcross(QPainter& painter, const QImage& image, int width) {
  // Mirroring lets equal pixel columns meet at each joint, which hides the seam. An image 100 wide
  // in a window 250 wide appears plain from 0, mirrored from 100 and plain again from 200. Below
  // the image's height nothing is painted.
  QImage pair = NewBufferBitmap(image.width() * 2, image.height());
  {
    QPainter pairPainter(&pair);
    pairPainter.drawImage(0, 0, image);
    pairPainter.drawImage(image.width(), 0, image.mirrored(true, false));
  }
  painter.fillRect(QRect(0, 0, width, image.height()), QBrush(pair));
}

// A placement without a case draws nothing and leaves the base colour showing.
void LayImage(QPainter& painter, const QImage& image, int placement, int w, int h) {
  switch (placement) {
    case kPlaceTopLeft:
      painter.drawImage(0, 0, image);
      break;
    case kPlaceTopRight:
      // An image wider than the window gets a negative x: 300 in 200 starts at -100, so its right
      // edge stays in view.
      painter.drawImage(w - image.width(), 0, image);
      break;
    case kPlaceCentred:
      painter.drawImage((w - image.width()) / 2, (h - image.height()) / 2, image);
      break;
    case kPlaceStretched:
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(QRect(0, 0, w, h), image);
      break;
    case kPlaceTiledAcross:
      TileAcross(painter, image, w);
      break;
    default:
      break;
  }
}

// A negative overlay colour means no overlay. With the gloss on, the flat fill leaves out the
// caption, since laying the gradient over it would apply the colour twice there.
void PaintOverlayAndGloss(QPainter& painter, const SkinWindowRecord& record, int w, int h) {
  const int caption = record.captionHeight;
  const int overlay = record.overlayColour;
  const auto overlayColour = static_cast<Colour>(overlay);
  if (overlay >= 0) {
    const QRect area = record.captionGloss ? QRect(0, caption, w, h - caption) : QRect(0, 0, w, h);
    painter.fillRect(area, QColorOf(overlayColour, record.overlayAlpha));
  }
  if (record.captionGloss) {
    // White is used without an overlay and also for overlay colour 0.
    const bool white = overlay < 1;
    // An overlay alpha of 200 runs from 40 at the top to 200 at the caption's lower edge, where it
    // meets the flat fill without a step.
    const int topAlpha = static_cast<int>(kGlossOverlayShare * record.overlayAlpha);
    const QColor top =
        white ? QColorOf(0xFFFFFF, kGlossWhiteAlpha) : QColorOf(overlayColour, topAlpha);
    const QColor bottom =
        white ? QColorOf(0xFFFFFF, 0) : QColorOf(overlayColour, record.overlayAlpha);
    painter.fillRect(QRect(0, 0, w, caption),
                     LinearGradient({0, 0}, {0, double(caption)}, top, bottom));
  }
}

}  // namespace

void PaintWindowBody(const SkinWindowRecord& record, QPainter& graphics) {
  const SkinEngineState& state = SkinState();
  const int w = record.window->width();
  const int h = record.window->height();
  const bool own = !record.ownImage.isEmpty();

  graphics.save();
  // Source mode replaces the old pixels instead of blending with them. The layers that follow need
  // blending, so SourceOver is set again right after the fill.
  graphics.setCompositionMode(QPainter::CompositionMode_Source);
  graphics.fillRect(QRect(0, 0, w, h), QColorOf(own ? record.ownImageColour : state.skinColour));
  graphics.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QImage image = DecodeKeptImage(own ? record.ownImage : state.skinImage);
  if (!image.isNull()) {
    LayImage(graphics, image, own ? record.ownPlacement : state.imagePlacement, w, h);
  }
  PaintOverlayAndGloss(graphics, record, w, h);
  graphics.restore();
}

void AddWindowBodyInputs(PictureKey& key, const SkinWindowRecord& record) {
  const SkinEngineState& state = SkinState();
  const bool own = !record.ownImage.isEmpty();
  // Only the chosen values enter the key, so a change of the engine's image leaves the key of a
  // window with its own image as it was.
  key << record.window->size() << record.window->devicePixelRatioF()
      << (own ? record.ownImageColour : state.skinColour)
      << (own ? record.ownImage : state.skinImage)
      << (own ? record.ownPlacement : state.imagePlacement) << record.overlayColour
      << record.overlayAlpha << record.captionGloss << record.captionHeight;
}

}  // namespace tarvelo
