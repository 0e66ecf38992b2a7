#pragma once

// The up-down skin: its record and its handling of the control (UpDownWindowProc). A Qt spin box
// stands for an up-down with its buddy edit; the up-down is the spin box's pair of buttons, so
// the skin paints that area over the spin box and leaves the edit part to it.

#include <QAbstractSpinBox>
#include <QObject>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <optional>

#include "skin/controls/updown_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

inline constexpr int kUpDownHoverFamily = 8;

struct UpDownSkinRecord : ControlSkinRecord {
  bool hot = false;
  int hotHalf = 0;  // 0 first half, 1 second half
  bool pressed = false;
  bool horizontal = false;  // a spin box's buttons are always stacked
  QPoint lastMouse;         // in the up-down's area, at the last button press or release
};

std::unique_ptr<ControlSkinRecord> MakeUpDownRecord(QWidget* control);
QObject* AttachUpDownSkin(QWidget* control);

class UpDownFilter : public QObject {
  Q_OBJECT
 public:
  UpDownFilter(UpDownSkinRecord& record, QAbstractSpinBox* spinBox);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Repaints the up-down at once, hot at `mouse`, or with the record's state.
  void repaintUpDown(std::optional<QPoint> mouse = std::nullopt);
  void paint(QEvent* event);
  void onMouseMove(QPoint at);
  SkinWindowRecord* owner() const;

  UpDownSkinRecord& record_;
  QAbstractSpinBox* spinBox_;
  const UpDownLook& look_;
  std::optional<QPoint> hoverMouse_;
};

}  // namespace tarvelo
