#pragma once

#include <QString>
#include <QWebEngineView>
#include <QWidget>

namespace tarvelo {

// A page window that is one web page of the web host in a framed browser.
struct WebPageSpec {
  const char* title;
  int groupAlpha;  // of 分组框1
  const char* path;
};

inline constexpr WebPageSpec kHomePage{"主页", 150, "/pcdiy/index/index.php"};
inline constexpr WebPageSpec kActivitiesPage{"同行活动", 160, "/pcdiy/youhui/youhui.php"};

class WebPageWindow : public QWidget {
  Q_OBJECT

 public:
  // Starts loading the page on the web host as it is created.
  WebPageWindow(const WebPageSpec& page, const QString& webHost, QWidget* parent = nullptr);

  QWebEngineView* browser() const { return browser_; }

 private:
  QWebEngineView* browser_ = nullptr;
};

// The retailer's home page.
class HomeWindow : public WebPageWindow {
  Q_OBJECT

 public:
  explicit HomeWindow(const QString& webHost, QWidget* parent = nullptr)
      : WebPageWindow(kHomePage, webHost, parent) {}
};

// The promotions for trade peers.
class ActivitiesWindow : public WebPageWindow {
  Q_OBJECT

 public:
  explicit ActivitiesWindow(const QString& webHost, QWidget* parent = nullptr)
      : WebPageWindow(kActivitiesPage, webHost, parent) {}
};

}  // namespace tarvelo
