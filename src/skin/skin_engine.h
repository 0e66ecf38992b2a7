#pragma once

// The skin engine's public face: start-up, the skin image, installing a top-level window with its
// child controls, containers, options, removal, and what the application may change on a skinned
// window.
//
// Windows' subclassing maps onto Qt event filters: a "window procedure" is the event filter
// object a skin installs on a widget, and restoring the procedure means deleting that filter.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "skin/core/skin_records.h"

namespace tarvelo {

// Options of InstallSkin, each with its default.
struct SkinOptions {
  int captionHeight = 25;  // below 25 becomes 25
  // Passing it explicitly as true also gives the caption buttons tooltips.
  std::optional<bool> captionOn;
  bool sizable = true;
  bool helpButton = false;
  bool mainMenuButton = false;
  bool captionText = true;
  bool captionGloss = false;
  int statusHeight = 0;
  std::vector<StatusSegment> statusSegments;
  QByteArray ownImage;
  std::optional<int> ownImagePlacement;  // ImagePlacement when left out
  int overlayColour = kNoColour;
  int overlayAlpha = 255;
  bool noCloseButton = false;
};

// Runs once at program start, after the QApplication exists and before any window is skinned.
// Also puts every global setting back to its start value; the window table is left as it is.
void InitSkinEngine();

// Sets SkinImage, SkinColour, ThemeColour and ImagePlacement and repaints every visible skinned
// window. themeColour kThemeFollowsSkin makes ThemeColour follow SkinColour.
void SetSkinImage(const QString& fileName, const QByteArray& imageBytes,
                  std::optional<Colour> skinColour = std::nullopt,
                  std::optional<int> themeColour = std::nullopt,
                  std::optional<int> placement = std::nullopt);

// Skins a top-level window and its child controls; a window already skinned is left alone.
// Minimise and maximise buttons come from Qt::WindowMinimizeButtonHint and
// Qt::WindowMaximizeButtonHint. The window leaves the engine (UninstallSkin) when destroyed.
void InstallSkin(QWidget* window, const SkinOptions& options = {});

// Registers a group box (QGroupBox), tab control (QTabWidget) or other container of a skinned
// window and skins its own children; a control already registered is left alone.
void SkinContainer(QWidget* control, bool active = true, Colour outlineColour = 0, int alpha = 255,
                   int third = 0);

// SkinCtlColours is on exactly when a veilAlpha is given.
void SetSkinOptions(bool skinChildControls, std::optional<int> veilAlpha = std::nullopt,
                    std::optional<int> trackbarSwitch = std::nullopt);

// Removes the window's record, restores its handling and renumbers every remaining window,
// control, container and navigation strip. Called by the engine when the window is destroyed;
// safe to call on a window that is not skinned.
void UninstallSkin(QObject* window);

// Takes the caption buttons off a skinned window (the caption stays) and repaints it when it is
// visible; a window that is not skinned is left alone.
void HideCaptionButtons(QWidget* window);

}  // namespace tarvelo
