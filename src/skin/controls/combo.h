#pragma once

// The combo box skin: its record and its handling of the combo box (ComboWindowProc). The skin
// paints the whole face; the inner edit of an editable combo box paints itself (and is skinned
// as an edit box under control colours).

#include <QComboBox>
#include <QObject>

#include <memory>

#include "skin/controls/combo_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

inline constexpr int kHoverFamilyCombo = 3;

struct ComboSkinRecord : ControlSkinRecord {
  bool focused = false;
  KeptPicture face;  // its last face
};

std::unique_ptr<ControlSkinRecord> MakeComboRecord(QWidget* combo);
QObject* AttachComboSkin(QWidget* combo);

class ComboFilter : public QObject {
  Q_OBJECT
 public:
  ComboFilter(SkinWindowRecord& owner, ComboSkinRecord& combo, QComboBox* control);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // PaintCombo outside a paint: the face is shown again with this hot state.
  void paintFace(bool hot);

 private:
  void onMouseMove();

  SkinWindowRecord& owner_;
  ComboSkinRecord& combo_;
  const ComboLook& look_;
  QComboBox* control_;
  bool pendingHot_ = false;
};

}  // namespace tarvelo
