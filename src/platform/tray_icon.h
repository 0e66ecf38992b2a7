#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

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

 signals:
  void doubleClicked();

 private:
  QSystemTrayIcon icon_;
};

}  // namespace tarvelo
