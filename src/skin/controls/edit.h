#pragma once

// The edit box skin: its record and its handling of the edit (EditWindowProc). The edit keeps
// all of its own text input (selection, clipboard, input methods); the skin paints its frame and
// its background, and keeps its scroll overlays over its scroll bars.

#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "skin/controls/edit_look.h"
#include "skin/controls/scroll.h"
#include "skin/controls/scroll_follow.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

inline constexpr int kHoverFamilyEdit = 1;

struct EditSkinRecord : ControlSkinRecord {
  bool focused = false;
  bool hot = false;  // never set: frames are painted hot by the mouse handling directly
  bool buttonDown = false;
  QPointer<QWidget> verticalOverlay;  // none unless the edit could scroll at installation
  QPointer<QWidget> horizontalOverlay;
  ScrollParts verticalParts;
  ScrollParts horizontalParts;
  KeptPicture frame;  // its last frame picture

  ~EditSkinRecord() override;
};

// The dispatch's hooks: the record of a new edit, and its handling once it is listed.
std::unique_ptr<ControlSkinRecord> MakeEditRecord(QWidget* edit);
QObject* AttachEditSkin(QWidget* edit);

class EditFilter : public QObject {
  Q_OBJECT
 public:
  EditFilter(SkinWindowRecord& owner, EditSkinRecord& edit, QWidget* control);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // PaintEditFrame outside a paint: the frame is shown again with this hot state.
  void paintFrame(bool hot);

 private:
  bool onControlEvent(QEvent* event);
  bool onViewportEvent(QEvent* event);
  void onScrollBarEvent(QObject* bar, QEvent* event);
  void noteLeftButton(const QMouseEvent* event);
  bool paintLineEdit(QPaintEvent* event);
  void showFrame(const QImage& frame);
  void paintViewportBackground();
  void onMouseMove();
  void onLeave();
  void placeOverlays();
  void repaintOverlays();
  ScrollOverlayFields overlays();
  void applyTextColour();

  SkinWindowRecord& owner_;
  EditSkinRecord& edit_;
  const EditLook& look_;
  QWidget* control_;
  QWidget* viewport_ = nullptr;  // multi-line edits paint their text on it
  bool pendingHot_ = false;      // the next frame paint is a hot one
};

}  // namespace tarvelo
