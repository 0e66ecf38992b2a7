#pragma once

#include <QGroupBox>
#include <QString>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

namespace tarvelo {

struct LogisticsSetup {
  QString webHost;
  QUrl parcelTrackingUrl;  // the outside courier-tracking page
};

// Shipping information: a panel explaining freight and courier, and two buttons that put it away
// for good and show the freight page of the web host or the parcel-tracking page instead.
class LogisticsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LogisticsWindow(LogisticsSetup setup, QWidget* parent = nullptr);

  QWebEngineView* browser() const { return browser_; }
  QGroupBox* informationPanel() const { return panel_; }

 private:
  void showPage(const QUrl& page);

  const LogisticsSetup setup_;
  QWebEngineView* browser_ = nullptr;
  QGroupBox* panel_ = nullptr;
};

}  // namespace tarvelo
