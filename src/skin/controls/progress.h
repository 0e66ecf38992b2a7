#pragma once

// The progress bar skin: its record and its handling of the control (ProgressWindowProc).

#include <QObject>
#include <QProgressBar>
#include <QWidget>

#include <memory>

#include "skin/controls/progress_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

struct ProgressSkinRecord : ControlSkinRecord {
  bool vertical = false;
};

std::unique_ptr<ControlSkinRecord> MakeProgressRecord(QWidget* control);
QObject* AttachProgressSkin(QWidget* control);

// Qt repaints the bar on every value change; each paint is the skin's picture.
class ProgressFilter : public QObject {
  Q_OBJECT
 public:
  ProgressFilter(ProgressSkinRecord& record, QProgressBar* bar);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ProgressSkinRecord& record_;
  QProgressBar* bar_;
  const ProgressLook& look_;
};

}  // namespace tarvelo
