/*
 * Sets the engine-wide defaults and options, and strips the caption buttons from a single window.
 * The first two write shared state without repainting anything; the last changes one record, lays
 * out its caption again and repaints it.
 */
#include "skin/skin_engine.h"

#include <QGuiApplication>

#include "skin/core/skin_state.h"
#include "skin/frame/window_frame.h"

namespace tarvelo {

void InitSkinEngine() {
  SkinEngineState& state = SkinState();
  state.skinImage.clear();
  state.skinColour = 0;
  state.imagePlacement = kPlaceTiledAcross;
  state.firstSizePending = true;
  state.skinChildControls = true;
  state.skinCtlColours = false;
  state.veilAlpha = kDefaultVeilAlpha;
  state.themeColour = kDefaultThemeColour;
  state.trackbarSwitch = 1;
  state.listFocusRing = true;
  state.borderWidth = 3;
  state.windowIcon = QGuiApplication::windowIcon();
}

void SetSkinOptions(bool skinChildControls, std::optional<int> veilAlpha,
                    std::optional<int> trackbarSwitch) {
  SkinEngineState& state = SkinState();
  state.skinChildControls = skinChildControls;
  state.veilAlpha = veilAlpha.value_or(kDefaultVeilAlpha);
  // Passing a veil alpha is itself the switch: an explicit 160 turns this on, while leaving it out
  // gives the same 160 with this off.
  state.skinCtlColours = veilAlpha.has_value();
  state.trackbarSwitch = trackbarSwitch.value_or(1);
}

void HideCaptionButtons(QWidget* window) {
  SkinWindowRecord* record = SkinRecordOf(window);
  if (record == nullptr) return;
  record->showMinimizeButton = false;
  record->showMaximizeButton = false;
  record->showCloseButton = false;
  record->captionButtons.clear();
  // Button indices refer to the list just emptied, so the hovered one returns to 0, none.
  record->hoveredButton = 0;
  record->buttonBoxWidth = 0;
  LayoutCaptionButtons(*record);
  FullRepaint(*record, window->isVisible());
}

}  // namespace tarvelo
