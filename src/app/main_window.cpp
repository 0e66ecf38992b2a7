#include "app/main_window.h"

#include "app/feature_windows.h"
#include "app/main_window_layout.h"
#include "app/main_window_pictures.h"
#include "base/settings.h"
#include "base/version.h"
#include "catalogue/price_db_location.h"
#include "history/price_changes_window_layout.h"
#include "net/client_routes.h"
#include "platform/host_lookup.h"
#include "platform/message_box.h"
#include "platform/tray_icon.h"
#include "platform/url_opener.h"
#include "skin/images/embedded_images.h"
#include "skin/skin_engine.h"
#include "update/progress_display.h"
#include "update/update_channel.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHostAddress>
#include <QProgressBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>

namespace tarvelo {

namespace {
constexpr int kKeepAlivePeriodMs = 10000;
constexpr int kTileSize = 65;
constexpr Colour kTileLabelColour = 0xFFFFFF;
constexpr Colour kAccountOutlineColour = 0xFFFFFF;
constexpr int kAccountOutlineAlpha = 160;
constexpr int kVeilAlpha = 100;
constexpr int kTopMargin = 10;
constexpr char kTrayTip[] = "Korvane";
constexpr char kNewBuildQuestion[] = "发现新版本,您是否需要立即更新？";
constexpr char kMemberLevelPrefix[] = "会员等级:";

QByteArray TabIcon(int index) {
  return EmbeddedImageBytes(
      static_cast<EmbeddedImage>(static_cast<int>(EmbeddedImage::kTabIcon1) + index - 1));
}
}  // namespace

MainWindow::MainWindow(Settings& settings, std::shared_ptr<MessagePresenter> boxes,
                       std::shared_ptr<UrlOpener> urlOpener, UpdateSetup update,
                       const QString& credentialFolder)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint),
      settings_(settings),
      boxes_(std::move(boxes)),
      urlOpener_(std::move(urlOpener)),
      updateSetup_(std::move(update)),
      credentials_(credentialFolder, settings_) {
  setWindowTitle(QString::fromUtf8(kMainWindowTitle));
  resize(kMainWindowWidth, kMainWindowHeight);
  buildControls();
  RegisterFeatureWindows(*this);

  // The start-up, in its fixed order, before the window is first shown. The connection and the
  // manifest only start here: their answers come from the event loop, once the window shows.
  // Until the look-up answers, a connection is made to the name itself, which the socket
  // looks up on its own.
  serverAddress_ = settings_.text(setting::ServerHost);
  installSkinAndStrip();
  placeWindow();
  priceDb_ = std::make_unique<PriceDbCheck>(
      *this, *boxes_,
      PriceDbCheckSetup{PriceDbPath(), settings_.text(setting::PriceDbPassword), {}});
  setUpPriceHistory();
  setUpQuickSearch();
  connectServerLink();
  offerUpdate();
}

// A running update and a running price database download are cancelled and their threads joined
// first, while everything they use still exists; what they had queued for the window is dropped
// with them. The strip's canvas and the skin record leave with the window's children.
MainWindow::~MainWindow() {
  update_.reset();
  priceDb_.reset();
}

void MainWindow::buildControls() {
  controls_ = CreateMainWindowControls(this);
  connect(controls_.透明标签6, &PressableLabel::leftPressed, this, &MainWindow::openLoginWindow);
  connect(controls_.透明标签7, &PressableLabel::leftPressed, this, &MainWindow::openRegisterWindow);
  connect(controls_.图片框1, &PressableLabel::leftPressed, this,
          [this] { urlOpener_->open(QUrl(settings_.text(setting::CustomerServiceUrl))); });

  tray_ = new TrayIcon(TrayIconPicture(), QString::fromUtf8(kTrayTip), this);
  connect(tray_, &TrayIcon::doubleClicked, this, &MainWindow::restoreFromTray);

  keepAliveTimer_ = new QTimer(this);
  keepAliveTimer_->setObjectName(QStringLiteral("时钟1"));
  keepAliveTimer_->setInterval(kKeepAlivePeriodMs);
  connect(keepAliveTimer_, &QTimer::timeout, this, [this] { serverLink_->sendKeepAlive(); });
}

PressableLabel* MainWindow::addBarLink(const char* name, const QRect& place,
                                       void (MainWindow::*open)()) {
  auto* link = new PressableLabel(this);
  link->setObjectName(QString::fromUtf8(name));
  link->setGeometry(place);
  link->setFont(controls_.透明标签1->font());
  link->setPalette(controls_.透明标签1->palette());
  link->setCursor(Qt::PointingHandCursor);
  MakeTransparentLabel(link);
  connect(link, &PressableLabel::leftPressed, this, open);
  return link;
}

void MainWindow::installSkinAndStrip() {
  SetSkinImage(QString(), EmbeddedImageBytes(EmbeddedImage::kSkinBackground), std::nullopt,
               std::nullopt, kPlaceStretched);
  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);

  strip_.Create(controls_.画板1, kTileSize, kTileSize, kTileLabelColour);
  for (const NavigationItem& item : kNavigationItems) {
    const QString caption = QString::fromUtf8(item.caption);
    strip_.AddTab(TabIcon(item.index), caption, kNavTabIconAboveLabel, caption, false, false, false,
                  kTileSize, kTileSize);
  }
  strip_.SetClickHandler([this](int index) { navigate(index); });

  SkinContainer(controls_.分组框1, true, kAccountOutlineColour, kAccountOutlineAlpha);
  SetSkinOptions(true, kVeilAlpha);
}

void MainWindow::placeWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenTop = screen != nullptr ? screen->geometry().top() : 0;
  move(x(), screenTop + kTopMargin);
}

void MainWindow::connectServerLink() {
  ServerLinkHandlers handlers;
  handlers.loginAccepted = [this](const QString& level) { acceptLogin(level); };
  handlers.loginRefused = [this] { refuseLogin(); };
  handlers.markupsReceived = [this](const QStringList& markups) {
    for (std::size_t i = 0; i < kMarkupCategoryCount; ++i) {
      priceMarkups_.texts[i] = markups.value(static_cast<qsizetype>(i));
    }
  };
  handlers.registrationAnswered = [this](bool accepted) { answerRegistration(accepted); };
  handlers.announcement = [this](const std::optional<ServerLinkHandlers::Announcement>& a) {
    showAnnouncement(a);
  };
  serverLink_ = new MessageLink(WireReceiver::Framing::Enciphered,
                                settings_.text(setting::CipherKey).toLatin1(),
                                ServerLinkDispatcher(std::move(handlers)), this);
  serverLink_->client().setObjectName(QStringLiteral("客户1"));
  connect(&serverLink_->client(), &TcpClient::connectFinished, this,
          &MainWindow::finishAccountSend);
  keepAliveTimer_->start();
  // Its outcome is not awaited and a failure shows nothing: a login connects again.
  const quint16 port = settings_.port(setting::ServerLinkPort);
  if (QHostAddress(serverAddress_).protocol() == QAbstractSocket::IPv4Protocol) {
    serverLink_->connectTo(serverAddress_, port);
    return;
  }
  // A name waits for its address, looked up off the UI thread: a slow name server holds up
  // neither the window nor a login.
  LookUpIPv4(serverAddress_, this, [this, port](const QString& address) {
    serverAddress_ = address;
    if (!serverLink_->client().isConnecting() && !serverLink_->client().isConnected()) {
      serverLink_->connectTo(serverAddress_, port);
    }
  });
}

void MainWindow::offerUpdate() {
  // A child: the window's end drops a manifest still coming.
  auto* reader = new UpdateManifestReader(this);
  connect(reader, &UpdateManifestReader::read, this, &MainWindow::adoptManifest);
  reader->start(settings_.text(setting::WebHost));
}

void MainWindow::adoptManifest(const UpdateManifest& manifest) {
  manifest_ = manifest;
  manifestRead_ = true;
  if (priceDbCheckWaiting_) {
    priceDbCheckWaiting_ = false;
    priceDb_->CheckPriceDb(manifest_);
  }
  askUpdate();
}

void MainWindow::askUpdate() {
  // A system install cannot replace its own program file: its package manager brings new builds.
  if (UpdateChannelOf(updateSetup_.programFolder) == UpdateChannel::kPackageManager) return;
  if (!OffersNewerBuild(manifest_, kBuildNumber)) return;
  // Without a key no build can pass the check, so none could be installed: not worth a question.
  const QString publicKey = ChooseUpdatePublicKey(settings_.text(setting::UpdatePublicKey),
                                                  updateSetup_.builtInPublicKey);
  if (publicKey.isEmpty()) return;
  const MessageAnswer answer = boxes_->show(ProgramBox(
      QString::fromUtf8(kNewBuildQuestion), MessageIcon::Question, MessageButtons::YesNo));
  if (answer == MessageAnswer::Yes) startUpdate(publicKey);
}

void MainWindow::registerNavigationWindow(NavigationWindow item, NavigationWindowFactory factory) {
  factories_[item] = std::move(factory);
}

QWidget* MainWindow::openWindow(NavigationWindow item) const {
  const auto found = openWindows_.find(item);
  return found == openWindows_.end() ? nullptr : found->second.data();
}

void MainWindow::navigate(int index) {
  const NavigationDecision decision = DecideNavigation(index, loginState_.userName);
  if (decision.refuseNotLoggedIn) {
    boxes_->show(ProgramBox(QString::fromUtf8(kNotLoggedInText), MessageIcon::Information));
    return;
  }
  if (!decision.open) return;
  // Each window exists at most once: a second click brings the open one to the front.
  if (QWidget* open = openWindow(*decision.open)) {
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  const auto factory = factories_.find(*decision.open);
  if (factory == factories_.end()) return;
  QWidget* window = factory->second(*this);
  if (window == nullptr) return;
  window->setParent(this, window->windowFlags() | Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  openWindows_[*decision.open] = window;
  window->show();
}

void MainWindow::setStatusText(const QString& text) {
  controls_.透明标签1->setText(text);
}

void MainWindow::showProgressBar(bool shown) {
  controls_.进度条1->setVisible(shown);
}

void MainWindow::setProgressPosition(int position) {
  controls_.进度条1->setValue(position);
}

void MainWindow::displayDownloadProgress(qint64 total, qint64 receivedThisCall) {
  if (const auto position = ProgressBarPosition(total, receivedThisCall)) {
    setProgressPosition(*position);
  }
}

void MainWindow::setAccountLabelsEnabled(bool enabled) {
  controls_.透明标签6->setEnabled(enabled);
  controls_.透明标签7->setEnabled(enabled);
}

void MainWindow::setCatalogueTabsEnabled(bool enabled) {
  for (int tab : {2, 3, 4}) strip_.SetTabDisabled(tab, !enabled);
}

void MainWindow::switchOffControlButtons() {
  HideCaptionButtons(this);
}

void MainWindow::showLoggedIn(const QString& userName, const QString& memberLevel) {
  loginState_ = {userName, memberLevel};
  controls_.透明标签2->setText(userName);
  controls_.透明标签2->show();
  controls_.透明标签3->setText(QString::fromUtf8(kMemberLevelPrefix) + memberLevel);
  controls_.透明标签3->show();
  controls_.透明标签6->hide();
  controls_.透明标签7->hide();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
  // Without a notification area a hidden window could never come back: stay minimised instead.
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  // Hidden after the state change has been handled, so the window leaves the task bar.
  QTimer::singleShot(0, this, [this] {
    if (!isMinimized()) return;
    hide();
    tray_->add();
    if (!pendingTrayNotice_.isEmpty()) {
      tray_->showMessage(QString::fromUtf8(kPriceChangesWindowTitle), pendingTrayNotice_);
      pendingTrayNotice_.clear();
    }
  });
}

void MainWindow::restoreFromTray() {
  showNormal();
  activateWindow();
  tray_->remove();
}

void MainWindow::comeToFront() {
  raise();
  restoreFromTray();
}

}  // namespace tarvelo
