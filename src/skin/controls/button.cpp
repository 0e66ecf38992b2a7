#include "skin/controls/button.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "skin/controls/button_check_painter.h"
#include "skin/controls/button_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"
#include "skin/core/widget_class.h"

namespace tarvelo {

std::unique_ptr<ControlSkinRecord> MakeButtonRecord(QWidget* control) {
  auto record = std::make_unique<ButtonSkinRecord>();
  if (qobject_cast<QCheckBox*>(control)) {
    record->kind = kCheckBoxKind;
  } else if (qobject_cast<QRadioButton*>(control)) {
    record->kind = kRadioButtonKind;
  }
  if (const auto* button = qobject_cast<QAbstractButton*>(control)) record->text = button->text();
  CaptureControlFontInto(*record, control);
  return record;
}

QObject* AttachButtonSkin(QWidget* control) {
  // The dispatch has just listed the control and given it its indices.
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  auto* entry = owner ? owner->buttons.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  auto* record = entry ? dynamic_cast<ButtonSkinRecord*>(entry->get()) : nullptr;
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (!record || !button) return nullptr;
  auto* filter = new ButtonFilter(*record, button);
  button->installEventFilter(filter);
  return filter;
}

ButtonFilter::ButtonFilter(ButtonSkinRecord& record, QAbstractButton* button)
    : QObject(button), record_(record), button_(button), look_(kButtonLook) {
  // Moves without a button held reach event filters only with tracking on.
  button_->setMouseTracking(true);
  // A check change by the program repaints at once; Qt's own repaint would follow later.
  if (record_.kind != kPushButtonKind)
    connect(button_, &QAbstractButton::toggled, this, [this] { repaintButton(0); });
}

ButtonFilter* ButtonFilter::of(const QWidget* button) {
  return qobject_cast<ButtonFilter*>(ProcProperty(button));
}

SkinWindowRecord* ButtonFilter::owner() const {
  return SkinRecord(IndexProperty(button_, prop::kHwFuId));
}

void ButtonFilter::repaintButton(int baseState, bool hot) {
  hotShown_ = hot;
  requestedState_ = baseState + (hot ? kDrawHot : 0);
  button_->repaint();
  requestedState_.reset();
}

int ButtonFilter::itemState() const {
  int state = 0;
  // While the left button is held the control stays pressed, even with the mouse outside it.
  if (button_->isDown() || record_.pressed) state |= kDrawPressed;
  if (!button_->isEnabled()) state |= kDrawDisabled;
  if (button_->hasFocus()) state |= kDrawFocused;
  return state;
}

bool ButtonFilter::paint() {
  // Qt's buttons announce no text change, but every change of text repaints them.
  record_.text = button_->text();
  int state = requestedState_.value_or(hotShown_ ? kDrawHot : 0);
  QPainter target(button_);
  switch (record_.kind) {
    case kCheckBoxKind:
      PaintCheckBox(record_, target, state, look_);
      break;
    case kRadioButtonKind:
      PaintRadioButton(record_, target, state, look_);
      break;
    default:
      if (!requestedState_) state |= itemState();
      PaintKeptPushButton(record_, target, state, button_->rect(), look_);
      break;
  }
  return true;
}

// A press that completes a double click stands for the platform's double-click message, which
// the skin swallows: only the first click's press and release reach the control.
bool ButtonFilter::onPress(const QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return false;
  if (event->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return true;
  record_.pressed = true;
  hotShown_ = false;
  return false;
}

void ButtonFilter::onRelease() {
  record_.pressed = false;
  hotShown_ = false;
  if (SkinWindowRecord* window = owner()) window->hotControl = 0;
}

// One repaint per control entered: only when another control (of any family) was hot last.
void ButtonFilter::onMove() {
  SkinWindowRecord* window = owner();
  if (!window) return;
  const int index = IndexProperty(button_, prop::kHwLbId);
  window->controlUnderMouse = button_;
  if (window->hotControl != index || window->hoverFamily != kButtonHoverFamily) {
    repaintButton(0, true);
    window->hotControl = index;
    window->hoverFamily = kButtonHoverFamily;
  }
}

void ButtonFilter::onLeave() {
  if (SkinWindowRecord* window = owner()) window->hotControl = 0;
  if (button_->isEnabled()) repaintButton(record_.focused ? kDrawFocused : 0);
}

// A group box redraws its picture once a control in it has moved or changed size.
void ButtonFilter::markContainerChildMoved() {
  SkinWindowRecord* window = owner();
  if (!window) return;
  if (ContainerSkinRecord* container =
          window->containers.at(ContainerIndexOf(*window, button_->parentWidget())))
    container->childMoved = true;
}

bool ButtonFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != button_) return false;
  const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
  // The platform sends no mouse input to a disabled control.
  const bool input = button_->isEnabled();
  switch (event->type()) {
    case QEvent::Paint:
      return paint();
    case QEvent::Move:
      button_->update();
      markContainerChildMoved();
      break;
    case QEvent::Resize:
      markContainerChildMoved();
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      record_.focused = event->type() == QEvent::FocusIn;
      hotShown_ = false;
      break;
    case QEvent::EnabledChange:
      hotShown_ = false;
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) hotShown_ = false;
      break;
    // The skin draws the hot look itself. The style switches hover tracking on whenever it
    // polishes the control, and its repaints on entering would draw over the hot look.
    case QEvent::Enter:
      button_->setAttribute(Qt::WA_Hover, false);
      break;
    case QEvent::MouseButtonDblClick:
      return input && mouse()->button() == Qt::LeftButton;
    case QEvent::MouseButtonPress:
      return input && onPress(mouse());
    case QEvent::MouseButtonRelease:
      if (input && mouse()->button() == Qt::LeftButton) onRelease();
      break;
    case QEvent::MouseMove:
      if (input) onMove();
      break;
    case QEvent::Leave:
      onLeave();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
