/*
 * Ties the skin to a combo box and answers its events. AttachComboSkin finds the records through
 * the control's properties and creates the filter, which paints the whole face and stops the combo
 * box's own paint event. Hover and focus events draw nothing themselves: they set a flag and ask
 * for an update, and the next paint picks the flag up. The window record holds which control is
 * hot.
 */
#include "skin/controls/combo.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

#include "skin/controls/combo_painter.h"
#include "skin/controls/edit_geometry.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"

namespace tarvelo {

std::unique_ptr<ControlSkinRecord> MakeComboRecord(QWidget*) {
  return std::make_unique<ComboSkinRecord>();
}

QObject* AttachComboSkin(QWidget* control) {
  auto* combo = qobject_cast<QComboBox*>(control);
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  auto* entry = owner ? owner->comboBoxes.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  if (!combo || !entry) return nullptr;
  return new ComboFilter(*owner, static_cast<ComboSkinRecord&>(**entry), combo);
}

// The filter is a child of the combo box and goes with it. The window record and the combo record
// are held by reference and must outlive it.
ComboFilter::ComboFilter(SkinWindowRecord& owner, ComboSkinRecord& combo, QComboBox* control)
    : QObject(control), owner_(owner), combo_(combo), look_(kComboLook), control_(control) {
  control_->setMouseTracking(true);
  control_->installEventFilter(this);
  // A new text or choice is the platform's text change: the face shows it.
  connect(control_, &QComboBox::currentIndexChanged, this, [this] { control_->update(); });
  connect(control_, &QComboBox::editTextChanged, this, [this] { control_->update(); });
}

bool ComboFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_) return false;
  switch (event->type()) {
    // Taking the hot flag also clears it, so it counts for one paint: an update after a text
    // change draws the face without it.
    case QEvent::Paint: {
      // The skin paints the whole face; the combo box's own painting does not run.
      const QImage face = KeptCombo(combo_.face, control_, std::exchange(pendingHot_, false),
                                    combo_.focused, look_);
      QPainter painter(control_);
      painter.drawImage(0, 0, face);
      return true;
    }
    case QEvent::Move:
      NoteMovedInContainer(control_);
      // The face includes what lies behind the combo box, so a move needs a new one.
      paintFace(false);
      break;
    case QEvent::Resize:
      NoteMovedInContainer(control_);
      break;
    case QEvent::FocusIn:
      combo_.focused = true;
      paintFace(false);
      break;
    case QEvent::FocusOut:
      combo_.focused = false;
      break;
    case QEvent::MouseMove:
      onMouseMove();
      break;
    case QEvent::Leave:
      paintFace(false);
      owner_.hotControl = 0;
      break;
    default:
      break;
  }
  return false;
}

// update() only schedules the paint, so of several calls before it the last hot value counts.
void ComboFilter::paintFace(bool hot) {
  pendingHot_ = hot;
  control_->update();
}

void ComboFilter::onMouseMove() {
  owner_.controlUnderMouse = control_;
  const int index = IndexProperty(control_, prop::kHwLbId);
  // The test must come before the two fields are written. The index alone is not enough, because
  // edits and combo boxes are looked up in separate lists and may share a number.
  if (owner_.hotControl != index || owner_.hoverFamily != kHoverFamilyCombo) paintFace(true);
  owner_.hotControl = index;
  owner_.hoverFamily = kHoverFamilyCombo;
}

}  // namespace tarvelo
