/*
 * Puts a top-level window under the skin engine and takes it out again. Installing builds a record
 * from the options, enters it in the shared window table, lays out the caption, skins the children
 * and attaches the frame's event filter last. Widgets are tied to records by 1-based indices
 * stored as properties, so removing a window shifts the records behind it and the stored owner
 * indices are rewritten. Removal starts from a direct call or from the window's destroyed signal.
 */
#include "skin/skin_engine.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "skin/core/control_dispatch.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_records.h"
#include "skin/core/skin_state.h"
#include "skin/core/window_tree.h"
#include "skin/frame/caption_layout.h"
#include "skin/frame/frame_look.h"
#include "skin/frame/window_frame.h"
#include "skin/images/embedded_images.h"
#include "skin/primitives/skin_image_treatment.h"

namespace tarvelo {
namespace {

struct CaptionButtonDefaults {
  CaptionButtonKind kind;
  int width;
  EmbeddedImage glyph;
  const char* tooltip;
};
constexpr CaptionButtonDefaults kHelpButton{CaptionButtonKind::kHelp, 26, EmbeddedImage::kHelpGlyph,
                                            "帮助"};
constexpr CaptionButtonDefaults kMainMenuButton{CaptionButtonKind::kMainMenu, 26,
                                                EmbeddedImage::kMainMenuGlyph, "主菜单"};
constexpr CaptionButtonDefaults kMinimizeButton{CaptionButtonKind::kMinimize, 26,
                                                EmbeddedImage::kMinimizeGlyph, "最小化"};
constexpr CaptionButtonDefaults kMaximizeButton{CaptionButtonKind::kMaximizeRestore, 26,
                                                EmbeddedImage::kMaximizeGlyph, "最大化"};
constexpr CaptionButtonDefaults kCloseButton{CaptionButtonKind::kClose, 38,
                                             EmbeddedImage::kCloseGlyph, "关闭"};
constexpr int kGlyphHeight = 18;

void AppendCaptionButton(SkinWindowRecord& record, const CaptionButtonDefaults& defaults) {
  CaptionButton button;
  button.width = defaults.width;
  button.height = kGlyphHeight;
  button.glyph = EmbeddedImageBytes(defaults.glyph);
  // This button alone switches between two looks; the others leave secondGlyph empty.
  if (defaults.kind == CaptionButtonKind::kMaximizeRestore) {
    button.secondGlyph = EmbeddedImageBytes(EmbeddedImage::kRestoreGlyph);
  }
  button.kind = defaults.kind;
  button.tooltipText = QString::fromUtf8(defaults.tooltip);
  record.captionButtons.append(std::move(button));
}

// Fills a record without changing the window or the table, so the result belongs to the caller
// until InstallSkin appends it.
std::unique_ptr<SkinWindowRecord> NewRecord(QWidget* window, const SkinOptions& options) {
  const SkinEngineState& state = SkinState();
  auto record = std::make_unique<SkinWindowRecord>();
  record->window = window;
  record->captionHeight = std::max(options.captionHeight, kFrameLook.minCaptionHeight);
  record->captionOn = options.captionOn.value_or(true);
  record->sizable = options.sizable;
  record->showHelpButton = options.helpButton;
  record->showMainMenuButton = options.mainMenuButton;
  record->showMinimizeButton = window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
  record->showMaximizeButton = window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
  // Switching the caption off also drops the close button, while minimise and maximise follow the
  // window flags alone.
  record->showCloseButton = record->captionOn && !options.noCloseButton;
  record->showCaptionText = options.captionText;
  record->captionGloss = options.captionGloss;
  record->overlayColour = options.overlayColour;
  record->overlayAlpha = options.overlayAlpha;
  record->ownPlacement = options.ownImagePlacement.value_or(state.imagePlacement);
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    record->maxTrackWidth = screen->size().width();
    record->maxTrackHeight = screen->size().height();
  }
  if (!options.ownImage.isEmpty()) {
    const QImage image = DecodeImage(options.ownImage);
    // The average colour comes first because the treatment below takes it as an input.
    record->ownImageColour = AverageImageColour(image);
    record->ownImage =
        TreatSkinImage(options.ownImage, image, record->ownImageColour, record->ownPlacement);
  }
  // The append order fixes the 1-based button indices: with only help, minimise and close shown,
  // they are 1, 2 and 3.
  if (record->showHelpButton) AppendCaptionButton(*record, kHelpButton);
  if (record->showMainMenuButton) AppendCaptionButton(*record, kMainMenuButton);
  if (record->showMinimizeButton) AppendCaptionButton(*record, kMinimizeButton);
  if (record->showMaximizeButton) AppendCaptionButton(*record, kMaximizeButton);
  if (record->showCloseButton) AppendCaptionButton(*record, kCloseButton);
  // The box's place and height follow from the caption layout that InstallSkin runs next.
  record->buttonBoxWidth = CaptionButtonBoxWidth(record->captionButtons, kFrameLook);
  record->statusHeight = options.statusHeight;
  record->statusSegments = options.statusSegments;
  // An explicit "caption on" is what gives the caption buttons their tooltips.
  record->tooltip = options.captionOn == true;
  record->installWidth = window->width();
  record->installHeight = window->height();
  return record;
}

// Takes a control of a window that stays alive out of the engine again.
void ReleaseControl(QWidget* control, const FamilyProperties& names, QPointer<QObject>& filter) {
  // Deleting a filter also detaches it from the object it watches, and a null pointer makes this a
  // no-op. It comes before the null check so that the filter goes even when the control is already
  // gone.
  delete filter.data();
  if (!control) return;
  // Setting an invalid QVariant removes a dynamic property, so later index reads give 0.
  control->setProperty(names.listIndex, QVariant());
  control->setProperty(names.ownerIndex, QVariant());
  control->setProperty(names.proc, QVariant());
}

void ReleaseLiveWindow(SkinWindowRecord& record) {
  for (ControlFamily family : kControlFamilies) {
    for (auto& control : record.family(family)) {
      ReleaseControl(control->window, PropertiesOf(family), control->previousProc);
    }
  }
  for (ContainerSkinRecord& container : record.containers) {
    ReleaseControl(container.window, kHwProperties, container.previousProc);
  }
  // The controls and containers released above already read 0 here, so this reaches only other
  // children that still carry an owner index.
  ForEachChildWidget(record.window, [](QWidget* child) {
    if (IndexProperty(child, prop::kHwFuId) > 0) child->setProperty(prop::kHwFuId, QVariant());
  });
  record.window->setProperty(prop::kHwLbId, QVariant());
  record.window->setProperty(prop::kHwProc, QVariant());
}

// Gives every remaining window, control, container, scroll overlay and navigation strip the
// index its record has now.
void Renumber() {
  // Only the window table has shifted, so owner indices change while list indices within a window
  // stay. After window 2 of 3 is removed, the third record sits at 2 and the 3 stored on its
  // widgets becomes 2.
  auto& table = SkinState().skinWindowTable;
  for (int i = 1; i <= table.size(); ++i) {
    SkinWindowRecord& record = **table.at(i);
    SetIndexProperty(record.window, prop::kHwLbId, i);
    // A toolbar can carry both names, Hw_ as a container and Kj_ as a toolbar, so both are
    // checked. A child reading 0 stays unmarked.
    ForEachChildWidget(record.window, [i](QWidget* child) {
      if (IndexProperty(child, prop::kHwFuId) > 0) SetIndexProperty(child, prop::kHwFuId, i);
      if (IndexProperty(child, prop::kKjFuId) > 0) SetIndexProperty(child, prop::kKjFuId, i);
    });
    // Controls listed under this window that live elsewhere in the widget tree.
    for (ControlFamily family : kControlFamilies) {
      for (auto& control : record.family(family)) {
        if (control->window) SetIndexProperty(control->window, PropertiesOf(family).ownerIndex, i);
      }
    }
    for (ContainerSkinRecord& container : record.containers) {
      if (container.window) SetIndexProperty(container.window, prop::kHwFuId, i);
    }
  }
}

}  // namespace

void InstallSkin(QWidget* window, const SkinOptions& options) {
  // A window already in the table keeps its record, so a second call does not apply new options.
  if (!window || WindowIndexOf(window) > 0) return;
  SkinEngineState& state = SkinState();
  state.borderWidth = 3;
  auto owned = NewRecord(window, options);
  // The record lives on the heap, so this reference stays valid after the pointer moves into the
  // table, even when the table grows.
  SkinWindowRecord& record = *owned;
  SetIndexProperty(window, prop::kHwLbId, state.skinWindowTable.append(std::move(owned)));

  LayoutCaptionButtons(record);
  if (record.statusHeight > 0) {
    record.statusTextColour = 0xFFFFFF;
    record.statusFontFace = QStringLiteral("宋体");
    record.statusFontSize = 12;
    LayoutStatusStrip(record);
  }
  // The window must be in the table by now: SkinContainer gives up when it finds no owning record.
  InstallChildControls(record, window);
  record.installed = true;
  record.fullRepaint = true;

  QObject* frame = AttachWindowFrame(record);
  record.previousProc = frame;
  SetProcProperty(window, frame);
  QObject::connect(window, &QObject::destroyed, [](QObject* gone) { UninstallSkin(gone); });
}

void UninstallSkin(QObject* window) {
  if (const int index = WindowIndexOf(window)) {
    auto& table = SkinState().skinWindowTable;
    SkinWindowRecord& record = **table.at(index);
    // While a window is being destroyed it is no longer a QWidget and its children are gone;
    // a window that stays alive gets its own handling and its controls' back.
    if (qobject_cast<QWidget*>(window)) ReleaseLiveWindow(record);
    // The record holds the filter by QPointer, which does not own it, so it is deleted here before
    // removeAt destroys the record.
    delete record.previousProc.data();
    table.removeAt(index);
  }
  Renumber();
}

}  // namespace tarvelo
