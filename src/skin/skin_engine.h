#pragma once

// The skin engine core: global skin settings, the table of skinned top-level windows with one
// SkinWindowRecord each, installation of a window and its child controls, containers, removal with
// renumbering, and the lookups every skin family uses.
//
// Windows' subclassing maps onto Qt event filters: a "window procedure" below is the event filter
// object a skin installs on a widget, and restoring the procedure means deleting that filter.
// Window properties are QObject dynamic properties of the same names.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "skin/one_based_list.h"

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

// Property names, exactly as every skin family reads them.
namespace prop {
inline constexpr char kHwProc[] = "Hw_hProc";
inline constexpr char kHwLbId[] = "Hw_lbID";
inline constexpr char kHwFuId[] = "Hw_FuID";
inline constexpr char kKjZtys[] = "Kj_Ztys";
inline constexpr char kKjDxjb[] = "Kj_dxjb";
inline constexpr char kKjWtjb[] = "Kj_wtjb";
inline constexpr char kKjFuId[] = "Kj_FuID";
inline constexpr char kKjLbId[] = "Kj_lbID";
inline constexpr char kKjHProc[] = "Kj_hProc";
inline constexpr char kMngdZct[] = "Mngd_zct";
}  // namespace prop

// An index property (Hw_lbID, Hw_FuID, Kj_FuID, ...); a missing property reads as 0.
int IndexProperty(const QObject* object, const char* name);
void SetIndexProperty(QObject* object, const char* name, int value);
// The event filter stored in Hw_hProc / Kj_hProc, or nullptr.
QObject* ProcProperty(const QObject* object, const char* name = prop::kHwProc);
void SetProcProperty(QObject* object, QObject* filter, const char* name = prop::kHwProc);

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
};

// A segment of the optional status strip; width -1 takes the rest of the strip.
struct StatusSegment {
  int width = -1;
  QString text;
  QByteArray icon;
  Colour textColour = 0xFFFFFF;
};

// The hover fade of one caption button: which button, and how many 20 ms steps it has run.
struct FadeState {
  int button = 0;
  int step = 0;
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

// The properties a family's controls carry: toolbars use their own Kj_ names.
struct FamilyProperties {
  const char* listIndex;
  const char* ownerIndex;
  const char* proc;
};
inline constexpr FamilyProperties kHwProperties{prop::kHwLbId, prop::kHwFuId, prop::kHwProc};
inline constexpr FamilyProperties kKjProperties{prop::kKjLbId, prop::kKjFuId, prop::kKjHProc};
constexpr FamilyProperties PropertiesOf(ControlFamily family) {
  return family == ControlFamily::kToolbars ? kKjProperties : kHwProperties;
}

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
  int hoverFamily = 0;   // 0 button, 1 edit, 2 trackbar, 3 combo box, 4 list, 8 up-down, 9 header
  bool tooltip = false;  // caption buttons show their tooltip texts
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
};

// Global engine state, one instance.
struct SkinEngineState {
  OneBasedList<std::unique_ptr<SkinWindowRecord>> skinWindowTable;
  QByteArray skinImage;  // encoded JPEG or PNG; empty until SetSkinImage
  Colour skinColour = 0;
  int imagePlacement = kPlaceTiledAcross;
  Colour themeColour = kDefaultThemeColour;
  int veilAlpha = kDefaultVeilAlpha;
  bool skinChildControls = true;
  bool skinCtlColours = false;
  int trackbarSwitch = 1;
  bool listFocusRing = true;
  int borderWidth = 3;
  bool firstSizePending = true;
  QIcon windowIcon;  // drawn at the left of every caption
};

SkinEngineState& SkinState();
// The record at a 1-based index of SkinWindowTable, or nullptr.
SkinWindowRecord* SkinRecord(int index);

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

// Lookups; 0 means "not found".
int WindowIndexOf(const QObject* window);
int OwningWindowIndex(const QWidget* control);
int ContainerIndexOf(int recordIndex, const QWidget* control);
// The Windows class a widget stands for ("Button", "Edit", "ComboBox", "ListBox",
// "SysListView32", ...), or the Qt class name for widgets that stand for none.
QString ClassNameOf(const QWidget* window);
// Class names compare without regard to case, as the platform's window search does.
bool HasClassName(const QWidget* window, const char* className);

// Font of a control as the skins draw it: face ("宋体" when none), pixel size (12 when none) and
// style bits (bold 1, italic 2, underline 4, strike-out 8).
struct ControlFont {
  QString face;
  int size = 12;
  int style = 0;
};
ControlFont CaptureControlFont(const QWidget* control);

// ---- Implemented by the window frame (src/skin/frame/) ----
// Creates the frame's event filter for an installed window (record index in its Hw_lbID),
// installs it on the window and returns it; InstallSkin stores it in previousProc and Hw_hProc
// and deletes it when the window leaves the engine. The filter may be a child of the window.
QObject* AttachWindowFrame(QWidget* window);
// Re-renders the record's buffers; with present it also applies the rounded mask and updates
// the window.
void FullRepaint(int recordIndex, bool present);
// Places the caption buttons (and their tooltips) for the current client width.
void LayoutCaptionButtons(int recordIndex);
// Places the status strip and its segments; only called when statusHeight > 0.
void LayoutStatusStrip(int recordIndex);

}  // namespace tarvelo
