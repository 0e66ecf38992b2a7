#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

class QMenu;

namespace tarvelo {

// The notification-area icon of a minimised window: added with a picture and a tip, removed
// again; only a left-button double click is reported.
class TrayIcon : public QObject {
  Q_OBJECT

 public:
  TrayIcon(const QIcon& icon, const QString& tip, QObject* parent = nullptr);

  void add() { icon_.show(); }
  void remove() { icon_.hide(); }
  bool isShown() const { return icon_.isVisible(); }
  QString tip() const { return icon_.toolTip(); }
  // A notification beside the icon while it is in the notification area.
  void showMessage(const QString& title, const QString& text) {
    icon_.showMessage(title, text, QSystemTrayIcon::Information);
  }
  // The menu of a right click on the icon; the icon does not own it.
  void setContextMenu(QMenu* menu) { icon_.setContextMenu(menu); }
  QMenu* contextMenu() const { return icon_.contextMenu(); }

 signals:
  void doubleClicked();

 private:
  QSystemTrayIcon icon_;
};

}  // namespace tarvelo
