#include "app/feature_windows.h"

#include "app/main_window.h"
#include "base/settings.h"
#include "chat/chat_window.h"
#include "diy/diy_window.h"
#include "finder/notebook_window.h"
#include "finder/phone_window.h"
#include "pages/contact_window.h"
#include "pages/logistics_window.h"
#include "pages/web_page_window.h"

#include <QUrl>

namespace tarvelo {

void RegisterFeatureWindows(MainWindow& window) {
  window.registerNavigationWindow(NavigationWindow::Home, [](MainWindow& owner) -> QWidget* {
    return new HomeWindow(owner.settings().text(setting::WebHost));
  });
  window.registerNavigationWindow(NavigationWindow::Diy, [](MainWindow& owner) -> QWidget* {
    const Settings& settings = owner.settings();
    DiySetup setup{settings.text(setting::WebHost),
                   QUrl(settings.text(setting::ShopUrl)),
                   owner.urlOpener(),
                   {},
                   &owner.priceHistory()};
    return new DiyWindow(owner.priceDb().recordSet(), owner.priceMarkups(), std::move(setup));
  });
  window.registerNavigationWindow(NavigationWindow::Chat, [](MainWindow& owner) -> QWidget* {
    const Settings& settings = owner.settings();
    ChatSetup setup{owner.serverAddress(), settings.port(setting::ChatLinkPort),
                    settings.text(setting::CipherKey).toLatin1(), owner.loginState().userName};
    return new ChatWindow(std::move(setup), owner.boxes());
  });
  window.registerNavigationWindow(NavigationWindow::Notebook, [](MainWindow& owner) -> QWidget* {
    return new NotebookWindow({owner.priceDb().recordSet(), owner.priceMarkups(), owner.boxes(),
                               FetchPictureOverHttp, &owner.priceHistory()});
  });
  window.registerNavigationWindow(NavigationWindow::Phone, [](MainWindow& owner) -> QWidget* {
    return new PhoneWindow(
        {owner.priceDb().recordSet(), owner.boxes(), FetchPictureOverHttp, &owner.priceHistory()});
  });
  window.registerNavigationWindow(NavigationWindow::Contact, [](MainWindow& owner) -> QWidget* {
    return new ContactWindow(owner.settings(), owner.urlOpener());
  });
  window.registerNavigationWindow(NavigationWindow::Activities, [](MainWindow& owner) -> QWidget* {
    return new ActivitiesWindow(owner.settings().text(setting::WebHost));
  });
  window.registerNavigationWindow(NavigationWindow::Logistics, [](MainWindow& owner) -> QWidget* {
    const Settings& settings = owner.settings();
    return new LogisticsWindow(
        {settings.text(setting::WebHost), QUrl(settings.text(setting::ParcelTrackingUrl))});
  });
}

}  // namespace tarvelo
