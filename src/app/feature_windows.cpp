#include "app/feature_windows.h"

#include "app/main_window.h"
#include "base/settings.h"
#include "diy/diy_window.h"

#include <QUrl>

namespace tarvelo {

void RegisterFeatureWindows(MainWindow& window) {
  window.registerNavigationWindow(NavigationWindow::Diy, [](MainWindow& owner) -> QWidget* {
    const Settings& settings = owner.settings();
    DiySetup setup{settings.text(setting::WebHost),
                   QUrl(settings.text(setting::ShopUrl)),
                   owner.urlOpener(),
                   {}};
    return new DiyWindow(owner.priceDb().recordSet(), owner.priceMarkups(), std::move(setup));
  });
}

}  // namespace tarvelo
