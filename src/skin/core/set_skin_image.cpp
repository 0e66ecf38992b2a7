/*
 * Changes the engine's picture, skin colour and theme colour, then repaints the visible skinned
 * windows. A picture from a file or from bytes is decoded, averaged for a colour and stored after
 * treatment; with neither picture nor colour, the skin colour falls back to the palette's button
 * colour. The shared state is complete before the repaint, because the windows are rendered from
 * it.
 */
#include "skin/skin_engine.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPalette>

#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/core/window_tree.h"
#include "skin/frame/window_frame.h"
#include "skin/primitives/skin_colour.h"
#include "skin/primitives/skin_image_treatment.h"

namespace tarvelo {
namespace {

constexpr int kAverageSamples = 2000;

QByteArray ReadWholeFile(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray EncodePng(const QImage& image) {
  QByteArray png;
  if (!image.isNull()) {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  return png;
}

// Re-renders every visible skinned window with the new settings and has all of it painted again.
void RepaintVisibleWindows() {
  for (auto& entry : SkinState().skinWindowTable) {
    SkinWindowRecord& record = *entry;
    if (!record.window->isVisible()) continue;
    FullRepaint(record, false);
    // update() only queues a paint event, so the children are painted after the stale marks are
    // set and can capture the body just rendered.
    record.window->update();
    record.markBackdropsStale();
    ForEachChildWidget(record.window, [](QWidget* child) {
      if (child->isVisible()) child->update();
    });
  }
}

}  // namespace

void SetSkinImage(const QString& fileName, const QByteArray& imageBytes,
                  std::optional<Colour> skinColour, std::optional<int> themeColour,
                  std::optional<int> placement) {
  SkinEngineState& state = SkinState();
  // An omitted theme colour compares unequal here and selects the default; only an explicit -1
  // makes it follow the skin colour.
  const bool themeFollowsSkin = themeColour == kThemeFollowsSkin;
  if (!themeFollowsSkin) {
    state.themeColour = themeColour ? static_cast<Colour>(*themeColour) : kDefaultThemeColour;
  }

  if (!fileName.isEmpty() || !imageBytes.isEmpty()) {
    // A file name wins when both sources are given.
    const QByteArray bytes = fileName.isEmpty() ? imageBytes : ReadWholeFile(fileName);
    const QImage image = DecodeImage(bytes);
    // value_or takes a computed argument, so the average is worked out even when the caller gives
    // a colour.
    state.skinColour = skinColour.value_or(AverageImageColour(image, kAverageSamples));
    if (themeFollowsSkin) state.themeColour = state.skinColour;
    state.imagePlacement = placement.value_or(kPlaceTiledAcross);
    // A file's picture is kept as PNG bytes, whatever format the file had.
    const QByteArray kept = fileName.isEmpty() ? bytes : EncodePng(image);
    state.skinImage = TreatSkinImage(kept, image, state.skinColour, state.imagePlacement);
    RepaintVisibleWindows();
  } else if (!skinColour) {
    state.skinImage.clear();
    state.skinColour = ColourOf(QApplication::palette().color(QPalette::Button));
    if (themeFollowsSkin) state.themeColour = state.skinColour;
    RepaintVisibleWindows();
  }
  // A skin colour without an image changes nothing but the theme colour.
}

}  // namespace tarvelo
