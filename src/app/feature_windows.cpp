/*
 * Tells the main window how to build each window its navigation bar can open. The factories only
 * run later, from `MainWindow::navigate`, when an item is clicked and its window is not already
 * open. Each returns a new window without a parent; `navigate` then makes it a child of the main
 * window that is deleted on closing. Settings, login and prices are therefore those at the click,
 * not at the start.
 */
#include "app/feature_windows.h"

#include "app/main_window.h"
#include "base/settings.h"
#include "chat/chat_window.h"
#include "diy/builds/saved_builds.h"
#include "diy/diy_window.h"
#include "finder/notebook_window.h"
#include "finder/phone_window.h"
#include "pages/contact_window.h"
#include "pages/web_pages_loader.h"
#include "platform/message_box.h"

#include <QUrl>

namespace tarvelo {
namespace {

// A web page window from the module the program file carries; a module that cannot serve this
// program tells the user so and opens nothing.
QWidget* WebPageWindowOf(MainWindow& owner, WebPage page, WebPageSetup setup) {
  const WebPagesModule& module = ProgramWebPagesModule();
  if (!module.refusal().isEmpty()) {
    owner.boxes().show(ProgramBox(module.refusal(), MessageIcon::Warning));
    // `navigate` takes a null window as nothing to open and records none, so the next click comes
    // here again and repeats the message.
    return nullptr;
  }
  return module.create(page, setup);
}

}  // namespace

// Called from the constructor of `MainWindow` before its price database and server address are
// set. The body must therefore only register: anything that reads those members belongs inside a
// factory.
void RegisterFeatureWindows(MainWindow& window) {
  window.registerNavigationWindow(NavigationWindow::Home, [](MainWindow& owner) -> QWidget* {
    return WebPageWindowOf(owner, WebPage::kHome, {owner.settings().text(setting::WebHost), {}});
  });
  window.registerNavigationWindow(NavigationWindow::Diy, [](MainWindow& owner) -> QWidget* {
    const Settings& settings = owner.settings();
    // The initialisers go by position, so a change to the members of `DiySetup` must be followed
    // here; each `{}` leaves a member at its default.
    DiySetup setup{settings.text(setting::WebHost),
                   QUrl(settings.text(setting::ShopUrl)),
                   owner.urlOpener(),
                   {},
                   &owner.priceHistory(),
                   [&owner](DiyWindow& diy) {
                     // Runs when the DIY window calls it, not while the setup is built. It holds
                     // `owner` by reference, which relies on the main window outliving its child.
                     new SavedBuilds(diy, {SavedBuildsPath(),
                                           owner.priceDb().recordSet(),
                                           owner.priceMarkups(),
                                           owner.boxes(),
                                           {}});
                   }};
    return new DiyWindow(owner.priceDb().recordSet(), owner.priceMarkups(), std::move(setup));
  });
  window.registerNavigationWindow(NavigationWindow::Chat, [](MainWindow& owner) -> QWidget* {
    const Settings& settings = owner.settings();
    // Until the look-up of the server's name answers, `serverAddress()` is still the configured
    // host text, so a chat opened early is given the name rather than an IPv4 address.
    ChatSetup setup{owner.serverAddress(), settings.port(setting::ChatLinkPort),
                    settings.text(setting::CipherKey).toLatin1(), owner.loginState().userName};
    return new ChatWindow(std::move(setup), owner.boxes());
  });
  window.registerNavigationWindow(NavigationWindow::Notebook, [](MainWindow& owner) -> QWidget* {
    // The price history and the settings are passed as pointers to objects the main window works
    // with, so this window must not outlive it.
    return new NotebookWindow({owner.priceDb().recordSet(), owner.priceMarkups(), owner.boxes(),
                               FetchPictureOverHttp, &owner.priceHistory(), &owner.settings()});
  });
  window.registerNavigationWindow(NavigationWindow::Phone, [](MainWindow& owner) -> QWidget* {
    return new PhoneWindow({owner.priceDb().recordSet(), owner.boxes(), FetchPictureOverHttp,
                            &owner.priceHistory(), &owner.settings()});
  });
  window.registerNavigationWindow(NavigationWindow::Contact, [](MainWindow& owner) -> QWidget* {
    return new ContactWindow(owner.settings(), owner.urlOpener());
  });
  window.registerNavigationWindow(NavigationWindow::Activities, [](MainWindow& owner) -> QWidget* {
    return WebPageWindowOf(owner, WebPage::kActivities,
                           {owner.settings().text(setting::WebHost), {}});
  });
  window.registerNavigationWindow(NavigationWindow::Logistics, [](MainWindow& owner) -> QWidget* {
    const Settings& settings = owner.settings();
    // Needs a second address, for parcel tracking, where the home and activities pages leave that
    // field empty.
    return WebPageWindowOf(
        owner, WebPage::kLogistics,
        {settings.text(setting::WebHost), QUrl(settings.text(setting::ParcelTrackingUrl))});
  });
}

}  // namespace tarvelo
