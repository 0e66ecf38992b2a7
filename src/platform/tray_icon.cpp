/*
 * Wraps a system tray icon, setting its tip and passing on double clicks while dropping the other
 * activation reasons.
 */
#include "platform/tray_icon.h"

namespace tarvelo {

TrayIcon::TrayIcon(const QIcon& icon, const QString& tip, QObject* parent)
    : QObject(parent), icon_(icon) {
  icon_.setToolTip(tip);
  connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
    if (why == QSystemTrayIcon::DoubleClick) emit doubleClicked();
  });
}

}  // namespace tarvelo
