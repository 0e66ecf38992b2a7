#pragma once

// The trackbar skin: its record and its handling of the control (TrackbarWindowProc).

#include <QObject>
#include <QSlider>
#include <QWidget>

#include <memory>

#include "skin/controls/trackbar_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

inline constexpr int kTrackbarHoverFamily = 2;

// tickMode values.
inline constexpr int kTicksTop = 0;
inline constexpr int kTicksBottom = 1;
inline constexpr int kTicksBoth = 2;
inline constexpr int kNoTicks = 3;

struct TrackbarSkinRecord : ControlSkinRecord {
  bool vertical = false;
  int tickMode = kTicksBottom;
  bool hot = false;
  // Qt's sliders have no selection range.
  bool selectionRange = false;
};

std::unique_ptr<ControlSkinRecord> MakeTrackbarRecord(QWidget* control);
QObject* AttachTrackbarSkin(QWidget* control);

class TrackbarFilter : public QObject {
  Q_OBJECT
 public:
  TrackbarFilter(TrackbarSkinRecord& record, QSlider* slider);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onMouseMove();
  SkinWindowRecord* owner() const;

  TrackbarSkinRecord& record_;
  QSlider* slider_;
  const TrackbarLook& look_;
};

}  // namespace tarvelo
