/*
 * Replaces a progress bar's painting with the skin's picture. AttachProgressSkin finds the record
 * by the control's index properties and installs a ProgressFilter, which reads value and range
 * from the bar at each paint but takes the orientation from the record.
 */
#include "skin/controls/progress.h"

#include <QEvent>
#include <QPainter>

#include "skin/controls/edit_geometry.h"
#include "skin/controls/progress_painter.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_state.h"

namespace tarvelo {

std::unique_ptr<ControlSkinRecord> MakeProgressRecord(QWidget* control) {
  auto record = std::make_unique<ProgressSkinRecord>();
  // Orientation is read once, here; a control that is not a QProgressBar keeps the horizontal
  // default.
  if (const auto* bar = qobject_cast<QProgressBar*>(control))
    record->vertical = bar->orientation() == Qt::Vertical;
  return record;
}

QObject* AttachProgressSkin(QWidget* control) {
  SkinWindowRecord* owner = SkinRecord(IndexProperty(control, prop::kHwFuId));
  auto* entry = owner ? owner->progressBars.at(IndexProperty(control, prop::kHwLbId)) : nullptr;
  auto* bar = qobject_cast<QProgressBar*>(control);
  // A null return leaves the control with its ordinary painting.
  if (!entry || !bar) return nullptr;
  auto* filter = new ProgressFilter(static_cast<ProgressSkinRecord&>(**entry), bar);
  bar->installEventFilter(filter);
  return filter;
}

ProgressFilter::ProgressFilter(ProgressSkinRecord& record, QProgressBar* bar)
    : QObject(bar), record_(record), bar_(bar), look_(kProgressLook) {}

bool ProgressFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != bar_) return false;
  switch (event->type()) {
    case QEvent::Paint: {
      const QImage image = PaintProgress(
          bar_, {bar_->value(), bar_->minimum(), bar_->maximum(), record_.vertical}, look_);
      QPainter target(bar_);
      target.setCompositionMode(QPainter::CompositionMode_Source);
      target.drawImage(0, 0, image);
      // Swallowed, so the bar does not paint itself over the picture.
      return true;
    }
    case QEvent::Move:
      // The picture contains the backdrop at the bar's position, so a move makes it stale.
      bar_->update();
      NoteMovedInContainer(bar_);
      break;
    case QEvent::Resize:
      NoteMovedInContainer(bar_);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarvelo
