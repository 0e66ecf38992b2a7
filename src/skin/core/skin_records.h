#pragma once

// The records of the skin engine: one SkinWindowRecord per skinned top-level window, with its
// caption buttons, status strip, control families and containers, and the colour type they use.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "skin/core/hover_fade.h"
#include "skin/core/kept_picture.h"
#include "skin/core/one_based_list.h"

namespace tarvelo {

// A colour as 0x00BBGGRR; window code writes (red, green, blue) and converts with RgbColour.
using Colour = quint32;
// Fields typed "COLORREF or -1" hold a Colour in an int; this marks "none".
inline constexpr int kNoColour = -1;
// Passed as SetSkinImage's theme colour: ThemeColour follows SkinColour.
inline constexpr int kThemeFollowsSkin = -1;
inline constexpr Colour kDefaultThemeColour = 0xDDCA22;
inline constexpr int kDefaultVeilAlpha = 160;

constexpr Colour RgbColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// How an image is laid into a window body.
enum ImagePlacement : int {
  kPlaceTopLeft = 0,
  kPlaceTopRight = 1,
  kPlaceCentred = 2,
  kPlaceStretched = 3,
  kPlaceTiledAcross = 4,
};

enum class CaptionButtonKind : int {
  kClose = 0,
  kMaximizeRestore = 1,
  kMinimize = 2,
  kMainMenu = 3,
  kHelp = 4,
  kCustom = 5,
};

struct CaptionButton {
  int width = 0;
  int height = 0;
  QByteArray glyph;        // PNG
  QByteArray secondGlyph;  // PNG; the restore glyph of the maximise button
  CaptionButtonKind kind = CaptionButtonKind::kCustom;
  QString tooltipText;
  void (*clickRoutine)() = nullptr;  // Custom buttons only
  QRectF rect;                       // client coordinates
  // How windowBuffer shows it now, for drawing it again at a scaled screen's pixels.
  bool shownPressed = false;
  int shownAlpha = 0;
};

// A segment of the optional status strip; width -1 takes the rest of the strip.
struct StatusSegment {
  int width = -1;
  QString text;
  QByteArray icon;
  Colour textColour = 0xFFFFFF;
};

// The common head of every control family's record (buttons, edits, lists, ...). Each family
// derives its own record with the rest of its fields and installs its own event filter.
struct ControlSkinRecord {
  QPointer<QWidget> window;
  QPointer<QObject> previousProc;  // the family's event filter, also in Hw_hProc
  virtual ~ControlSkinRecord() = default;
  // The control's picture must be rendered again (the skin image or the window size changed).
  virtual void markBackdropStale() {}
};
using ControlFamilyList = OneBasedList<std::unique_ptr<ControlSkinRecord>>;

// A child window re-laid when its container is resized; unused by this program's windows.
struct DockedChild {
  QPointer<QWidget> window;
  int top = 0;
  int left = 0;
  bool fill = false;
};

// A registered group box, tab control or other container of a skinned window.
struct ContainerSkinRecord {
  QPointer<QWidget> window;
  Colour outlineColour = 0;  // the tint laid inside the container; 0 means none
  quint8 alpha = 255;
  int third = 0;  // a plain rounded frame for containers of other classes
  QPointer<QObject> previousProc;
  bool backdropStale = true;
  bool childMoved = false;
  int width = 0;
  int height = 0;
  int kind = 0;  // 1 group box, 2 tab control, 0 other
  bool active = true;
  QString fontFace;
  int fontSize = 0;
  int fontStyle = 0;
  std::vector<DockedChild> docked;
  KeptPicture picture;  // its last render, shown again while its inputs stay the same
};
inline constexpr int kContainerOther = 0;
inline constexpr int kContainerGroupBox = 1;
inline constexpr int kContainerTabControl = 2;

// The control families of a SkinWindowRecord, in the order of its fields.
enum class ControlFamily {
  kButtons,
  kEdits,
  kLists,
  kTrackbars,
  kProgressBars,
  kComboBoxes,
  kUpDowns,
  kHeaders,
  kToolbars,
};

inline constexpr ControlFamily kControlFamilies[] = {
    ControlFamily::kButtons,   ControlFamily::kEdits,        ControlFamily::kLists,
    ControlFamily::kTrackbars, ControlFamily::kProgressBars, ControlFamily::kComboBoxes,
    ControlFamily::kUpDowns,   ControlFamily::kHeaders,      ControlFamily::kToolbars,
};

// One record per skinned top-level window. Flags are bools, sizes and coordinates client pixels.
struct SkinWindowRecord {
  QWidget* window = nullptr;  // the record lives exactly as long as the window
  bool paintedOnShow = false;
  bool hiddenOnce = false;
  bool moving = false;
  bool sizing = false;
  bool restoringFromMinimised = false;
  bool backgroundErased = false;
  bool active = false;
  int captionHeight = 25;
  bool showHelpButton = false;
  bool showMainMenuButton = false;
  bool showMinimizeButton = false;
  bool showMaximizeButton = false;
  bool showCloseButton = false;
  bool showCaptionText = true;
  bool captionGloss = false;
  QPointer<QObject> previousProc;  // the frame's event filter, also in Hw_hProc
  QByteArray ownImage;             // encoded; empty in this program
  int ownPlacement = kPlaceTiledAcross;
  Colour ownImageColour = 0;
  int overlayColour = kNoColour;
  int overlayAlpha = 255;
  OneBasedList<CaptionButton> captionButtons;
  int buttonBoxLeft = 0;
  int buttonBoxTop = 0;
  int buttonBoxWidth = 0;
  int buttonBoxHeight = 0;
  bool maximized = false;
  bool minimized = false;
  int minTrackWidth = 200;
  int minTrackHeight = 150;
  int maxTrackWidth = 0;
  int maxTrackHeight = 0;
  bool sizable = true;
  bool captionOn = true;
  Colour captionTextColour = 0xFFFFFF;
  int captionHaloColour = 0x808080;  // kNoColour: caption text without halo
  QString captionFontFace = QStringLiteral("宋体");
  int captionFontSize = 12;
  bool captionFontBold = true;
  bool captionGlow = false;
  int hoveredButton = 0;
  int hoverFamily = 0;  // 0 button, 1 edit, 2 trackbar, 3 combo box, 4 list, 8 up-down, 9 header
  QPointer<QWidget> hoverParent;  // the parent of the edit that last took the hover
  bool tooltip = false;           // caption buttons show their tooltip texts
  int statusHeight = 0;
  QRect statusRect;
  std::vector<StatusSegment> statusSegments;
  std::vector<QRect> statusSegmentRects;
  Colour statusTextColour = 0xFFFFFF;
  QString statusFontFace = QStringLiteral("宋体");
  int statusFontSize = 12;
  ControlFamilyList buttons;
  ControlFamilyList edits;
  ControlFamilyList lists;
  ControlFamilyList trackbars;
  ControlFamilyList progressBars;
  ControlFamilyList comboBoxes;
  ControlFamilyList upDowns;
  ControlFamilyList headers;
  ControlFamilyList toolbars;
  bool fullRepaint = true;
  QImage windowBuffer;     // body, border, caption and caption buttons; backdrops are cut from it
  QImage captionBackdrop;  // the caption strip of windowBuffer before text and buttons
  QImage statusBackdrop;
  QImage compositeBuffer;  // windowBuffer plus the last finished picture of every control
  // Counts the changes of windowBuffer's pixels: a control's kept picture keys its backdrop by it.
  quint64 backdropGeneration = 0;
  KeptPicture body;  // the body and border under the caption text, buttons and status strip
  int hotControl = 0;
  QPointer<QWidget> controlUnderMouse;
  OneBasedList<ContainerSkinRecord> containers;
  bool installed = false;
  bool mouseTracked = false;
  FadeState fadeIn;
  FadeState fadeOut;
  bool fadeTimerRunning = false;
  int installWidth = 0;
  int installHeight = 0;

  ControlFamilyList& family(ControlFamily family);
  // Every control and container must capture its backdrop again (the window body changed).
  void markBackdropsStale();
};

}  // namespace tarvelo
