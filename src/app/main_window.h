#pragma once

#include "account/account_link.h"
#include "account/credential_file.h"
#include "account/credential_folder.h"
#include "app/main_window_layout.h"
#include "app/navigation.h"
#include "catalogue/price_db_check.h"
#include "catalogue/price_db_host.h"
#include "catalogue/price_markup.h"
#include "history/price_history.h"
#include "net/client_routes.h"
#include "net/message_link.h"
#include "platform/program_location.h"
#include "search/quick_search.h"
#include "skin/strip/nav_strip.h"
#include "update/update_manifest.h"
#include "update/update_public_key.h"
#include "update/update_thread.h"
#include "update/update_worker.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTimer;

namespace tarvelo {

class LoginWindow;
class MainWindow;
class RegisterWindow;
class MessagePresenter;
class Settings;
class TrayIcon;
class UrlOpener;

// The user name (empty until a login succeeds) and member level of this run.
struct LoginState {
  QString userName;
  QString memberLevel;
};

// Creates the window that a navigation item opens; MainWindow owns and shows it.
using NavigationWindowFactory = std::function<QWidget*(MainWindow& owner)>;

// How the main window offers and runs an update; tests replace the parts.
struct UpdateSetup {
  // The retailer's key; the security/UpdatePublicKey setting overrides it.
  QString builtInPublicKey = BuiltInUpdatePublicKey();
  // Makes the worker of an accepted update, or nothing to run none. Empty: the real download
  // next to the running program and the real swap.
  std::function<std::unique_ptr<UpdateWorker>(const UpdatePlan& plan)> makeWorker;
  // Where the program file lives; one the user cannot write is updated by the package manager.
  QString programFolder = ProgramFolder();
};

// The program's start window and hub: the navigation strip, the account area, the status line,
// the download progress bar and ServerLink. Its constructor runs the start-up before the window is
// first shown; the ServerLink connection and the manifest complete afterwards, without holding the
// window back, and the update question comes when the manifest has arrived. Closing it ends the
// program.
class MainWindow : public QWidget, public PriceDbHost, private AccountLink {
  Q_OBJECT

 public:
  // `credentialFolder` holds the remembered login: the program's own folder where the user may
  // write it.
  MainWindow(Settings& settings, std::shared_ptr<MessagePresenter> boxes,
             std::shared_ptr<UrlOpener> urlOpener, UpdateSetup update = {},
             const QString& credentialFolder = CredentialFolder());
  ~MainWindow() override;

  // Later windows plug in here; an item without a factory opens nothing.
  void registerNavigationWindow(NavigationWindow item, NavigationWindowFactory factory);
  // The strip's click handler: refuses before login, else opens (or raises) the item's window.
  void navigate(int index);
  QWidget* openWindow(NavigationWindow item) const;

  // Operations that other windows and the workers (through the UI thread) call.
  void setStatusText(const QString& text) override;
  void showProgressBar(bool shown = true) override;
  void setProgressPosition(int position);
  // The download progress callback's figures, as the progress bar shows them.
  void displayDownloadProgress(qint64 total, qint64 receivedThisCall) override;
  // Navigation items 2 to 4 ("自助装机", "笔记本", "手机价格").
  void setCatalogueTabsEnabled(bool enabled) override;
  void setAccountLabelsEnabled(bool enabled);
  void switchOffControlButtons();
  // "登录" and "注册": the account windows, modal, at most one of each.
  void openLoginWindow();
  void openRegisterWindow();
  // Shows the user and member level in the account area and hides the login and register labels.
  void showLoggedIn(const QString& userName, const QString& memberLevel);
  // A second start of the program brings this window back: out of the tray when hidden there,
  // raised and active.
  void comeToFront();

  const LoginState& loginState() const { return loginState_; }
  const Settings& settings() const { return settings_; }
  // Windows that remember a choice of the user write it here.
  Settings& settings() { return settings_; }
  const std::shared_ptr<UrlOpener>& urlOpener() const { return urlOpener_; }
  const PriceMarkups& priceMarkups() const { return priceMarkups_; }
  PriceDbCheck& priceDb() { return *priceDb_; }
  PriceHistory& priceHistory() { return *history_; }
  // "价格变动" with the changes of the last new price database (none yet: an empty list).
  void openPriceChanges();
  QWidget* priceChangesWindow() const { return priceChangesWindow_; }
  // The bar's clickable changes text, once a new version has brought changes.
  QLabel* priceChangeLabel() const { return priceChangeLabel_; }
  // "快速搜索" with the search box in focus.
  void openQuickSearch();
  QWidget* quickSearchWindow() const { return quickSearchWindow_; }
  QuickSearch& quickSearch() { return *quickSearch_; }
  // The message server's IPv4 address once looked up; before that, its host name.
  const QString& serverAddress() const { return serverAddress_; }
  const UpdateManifest& updateManifest() const { return manifest_; }
  // True once the manifest's request has ended, also when it failed.
  bool updateManifestRead() const { return manifestRead_; }
  MessageLink& serverLink() { return *serverLink_; }
  NavStrip& navStrip() { return strip_; }
  MessagePresenter& boxes() { return *boxes_; }
  const TrayIcon& trayIcon() const { return *tray_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildControls();
  // A clickable text on the bar, in the status line's font and colours, that calls `open`.
  PressableLabel* addBarLink(const char* name, const QRect& place, void (MainWindow::*open)());
  void installSkinAndStrip();
  void placeWindow();
  void connectServerLink();
  void offerUpdate();
  void adoptManifest(const UpdateManifest& manifest);
  void askUpdate();
  // After a login: at once when the manifest has been read, else as soon as it is.
  void checkPriceDb();
  void startUpdate(const QString& publicKeyHex);
  // The ServerLink answers to the account windows.
  void acceptLogin(const QString& memberLevel);
  void refuseLogin();
  void answerRegistration(bool accepted);
  void connectAndSend(const QStringList& fields, std::function<void()> failed) override;
  void finishAccountSend(bool connected);
  // A gonggao: a NewsWindow for every one, filled when the message is long enough.
  void showAnnouncement(const std::optional<ServerLinkHandlers::Announcement>& message);
  void restoreFromTray();
  // Each price database the check opens goes into the price history; a new version's changes
  // are told on the bar, in the tray and in "价格变动".
  void recordPriceHistory();
  void setUpPriceHistory();
  void tellPriceChanges(const PriceHistoryUpdate& update);
  // The quick search's index follows each price database the check opens; its window opens a
  // found product in the window that lists it.
  void setUpQuickSearch();
  void openFoundProduct(const SearchHit& hit);

  Settings& settings_;
  const std::shared_ptr<MessagePresenter> boxes_;
  const std::shared_ptr<UrlOpener> urlOpener_;
  const UpdateSetup updateSetup_;
  MainWindowControls controls_;
  NavStrip strip_;
  MessageLink* serverLink_ = nullptr;
  QTimer* keepAliveTimer_ = nullptr;
  TrayIcon* tray_ = nullptr;
  QString serverAddress_;
  UpdateManifest manifest_;
  bool manifestRead_ = false;  // also when the request failed
  bool priceDbCheckWaiting_ = false;
  // The message of a login or registration whose connection is still being made.
  struct AccountSend {
    QStringList fields;
    std::function<void()> failed;
  };
  std::optional<AccountSend> accountSend_;
  LoginState loginState_;
  const CredentialFile credentials_;
  QPointer<LoginWindow> loginWindow_;
  QPointer<RegisterWindow> registerWindow_;
  PriceMarkups priceMarkups_;
  std::map<NavigationWindow, NavigationWindowFactory> factories_;
  std::map<NavigationWindow, QPointer<QWidget>> openWindows_;
  std::unique_ptr<PriceDbCheck> priceDb_;
  PriceHistory* history_ = nullptr;
  std::optional<PriceHistoryUpdate> lastPriceChanges_;
  std::vector<ModelKey> metPriceAlerts_;  // the alerts that version met
  PressableLabel* priceChangeLabel_ = nullptr;
  QPointer<QWidget> priceChangesWindow_;
  QuickSearch* quickSearch_ = nullptr;
  PressableLabel* quickSearchLabel_ = nullptr;
  QPointer<QWidget> quickSearchWindow_;
  // A notification that waits for the icon to be in the tray.
  QString pendingTrayNotice_;
  std::unique_ptr<UpdateThread> update_;  // the accepted update, while the window exists
};

}  // namespace tarvelo
