#pragma once

// The button family: push buttons, two-state check boxes and automatic radio buttons of a
// skinned window. Its record, and the event filter that stands for its window procedure.

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "skin/controls/button_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

// The record's kind field.
inline constexpr int kPushButtonKind = 0;
inline constexpr int kRadioButtonKind = 4;
inline constexpr int kCheckBoxKind = 5;

// Draw state flags, with the values of the platform's owner-draw item states. A painter tests
// the flags it knows and ignores the rest.
inline constexpr int kDrawPressed = 1;
inline constexpr int kDrawDisabled = 4;
inline constexpr int kDrawFocused = 16;
inline constexpr int kDrawHot = 64;

// The code a family writes into hoverFamily when a control of it handles a mouse move.
inline constexpr int kButtonHoverFamily = 0;

struct ButtonSkinRecord : ControlSkinRecord {
  int kind = kPushButtonKind;
  QString text;
  bool focused = false;
  QString fontFace = QStringLiteral("宋体");
  int fontSize = 12;
  int fontStyle = 0;
  bool pressed = false;  // from the left button's press to its release
  KeptPicture face;      // a push button's last face
};

// What FamilySkinOf gives the dispatch for the button family.
std::unique_ptr<ControlSkinRecord> MakeButtonRecord(QWidget* control);
QObject* AttachButtonSkin(QWidget* control);

// The handling of one skinned button. Qt paints a widget only inside its paint event, so every
// picture of the skin is drawn there: with the state the platform reports, or with the one a
// repaint of the skin asked for. The filter is a child of its button and dies with it.
class ButtonFilter : public QObject {
  Q_OBJECT
 public:
  ButtonFilter(ButtonSkinRecord& record, QAbstractButton* button);

  // The filter of a skinned button, or nullptr.
  static ButtonFilter* of(const QWidget* button);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Repaints the button at once in baseState, plus the hot flag when hot is set.
  void repaintButton(int baseState, bool hot = false);
  bool paint();
  // The state the platform would report for an owner-drawn push button.
  int itemState() const;
  bool onPress(const QMouseEvent* event);
  void onRelease();
  void onMove();
  void onLeave();
  void markContainerChildMoved();
  SkinWindowRecord* owner() const;

  ButtonSkinRecord& record_;
  QAbstractButton* button_;
  const ButtonLook& look_;
  std::optional<int> requestedState_;
  // The skin drew the button hot last. Qt also repaints a widget when only its surroundings
  // were redrawn; such a paint keeps the hot look, while every paint the platform would make
  // for a change of the button's own state (press, release, focus, keys, enabling) drops it.
  bool hotShown_ = false;
};

}  // namespace tarvelo
