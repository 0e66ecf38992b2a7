/*
 * Drives the main window through login, registration and announcements over real loopback
 * connections. The fixture starts a demo server process that writes the client's settings, then
 * builds the window on those settings with recorded message boxes in place of real ones. Tests
 * fill in the account windows by control name, send Enter or click, and pump events until the
 * reply shows in the window's state. Start() has to come before the windows are opened, and may be
 * called again to imitate a restart. The announcement test does without the fixture and plays the
 * server itself, with a plain socket.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "../admin/server_test_support.h"
#include "../platform/loopback_http_server.h"
#include "../platform/pump_events.h"
#include "../platform/recording_url_opener.h"
#include "../platform/route_gate.h"
#include "../update/recording_presenter.h"
#include "account/login_window.h"
#include "account/register_window.h"
#include "app/main_window.h"
#include "base/settings.h"
#include "catalogue/price_db_location.h"
#include "net/data_cipher.h"
#include "net/message.h"
#include "pages/news_window.h"
#include "skin/skin_engine.h"

namespace tarvelo {
namespace {

using admin::server::testing::ServerProcess;

// The longest wait, in milliseconds, for an answer from the server process.
constexpr int kReplyMs = 15000;

// Gives an empty text when there is no such box, so a missing box fails the comparison instead of
// reading past the end of the list.
QString BoxText(const RecordingPresenter& boxes, qsizetype index) {
  const auto shown = boxes.shown();
  return index < shown.size() ? shown[index].text : QString();
}

// sendEvent delivers at once, so the key handlers have run by the time this returns.
void PressEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(widget, &release);
}

// The main window against `tarvelo-admin serve --demo`, with the settings the server wrote, the
// remembered login and the price database in folders of the test's own.
class MainWindowAccountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitSkinEngine();
    // Set before any window is built, so that the price database lands in the test's folder and
    // not in the user's own cache or data folders.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("data"))));
    server_ = std::make_unique<ServerProcess>(
        QStringList{QStringLiteral("--client-config"), settingsPath()});
    ASSERT_TRUE(server_->started()) << server_->startError().toStdString();
    // Opened after the server has started, because the server is what writes this file.
    settings_ = std::make_unique<Settings>(settingsPath());
  }

  QString settingsPath() const { return folder_.filePath(QStringLiteral("client.ini")); }
  QString credentialFolder() const { return folder_.path(); }

  // Makes new boxes along with the window, so indexes into shown() count from this start. The
  // credential folder stays the same, which lets a second start find what the first one saved.
  void Start() {
    boxes_ = std::make_shared<RecordingPresenter>();
    window_ =
        std::make_unique<MainWindow>(*settings_, boxes_, std::make_shared<RecordingUrlOpener>(),
                                     UpdateSetup{QString(), {}}, credentialFolder());
    window_->show();
  }

  LoginWindow* OpenLogin() {
    window_->openLoginWindow();
    return window_->findChild<LoginWindow*>();
  }
  static QLineEdit* Edit(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(QString::fromUtf8(name));
  }

  // Types the account and password and presses Enter in the password box.
  void LogIn(LoginWindow* login, const QString& account, const QString& password) {
    Edit(login, "编辑框1")->setText(account);
    Edit(login, "编辑框2")->setText(password);
    PressEnter(Edit(login, "编辑框2"));
  }

  // Members are destroyed in reverse order: the window goes first, while the boxes, the settings,
  // the server and the folder still exist.
  QTemporaryDir folder_;
  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<Settings> settings_;
  std::shared_ptr<RecordingPresenter> boxes_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowAccountTest, ARefusedThenAcceptedLoginShowsTheLevelFetchesMarkupsAndTheDatabase) {
  Start();
  LoginWindow* login = OpenLogin();
  ASSERT_NE(login, nullptr);

  // The refusal comes first, to show that the same login window can be used again after it.
  LogIn(login, QStringLiteral("demo"), QStringLiteral("wrong"));
  ASSERT_TRUE(PumpEventsUntil([&] { return !boxes_->shown().isEmpty(); }, kReplyMs));
  EXPECT_EQ(BoxText(*boxes_, 0), QStringLiteral("对不起,验证失败,请检查您的帐号或密码!"));
  EXPECT_EQ(Edit(login, "编辑框2")->text(), QString()) << "the password is asked for again";
  EXPECT_EQ(Edit(login, "编辑框1")->text(), QStringLiteral("demo"));
  EXPECT_TRUE(window_->loginState().userName.isEmpty());

  LogIn(login, QStringLiteral("demo"), QStringLiteral("demo"));
  // An empty user name is the mark of not being logged in, so the wait ends when the accepted
  // reply has been handled.
  ASSERT_TRUE(PumpEventsUntil([&] { return !window_->loginState().userName.isEmpty(); }, kReplyMs));
  EXPECT_EQ(window_->loginState().userName, QStringLiteral("demo"));
  EXPECT_EQ(window_->loginState().memberLevel, QStringLiteral("金牌会员"));
  const auto label = [this](const char* name) {
    return window_->findChild<QLabel*>(QString::fromUtf8(name));
  };
  EXPECT_EQ(label("透明标签3")->text(), QStringLiteral("会员等级:金牌会员"));
  EXPECT_FALSE(label("透明标签6")->isVisible());
  // The result is not checked here; the next line reports a window that is still there.
  PumpEventsUntil([&] { return window_->findChild<LoginWindow*>() == nullptr; });
  EXPECT_EQ(window_->findChild<LoginWindow*>(), nullptr) << "the login window closed";

  // The markups of the level, the announcement and the price database follow the login.
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return window_->priceMarkups()[MarkupCategory::kMainboard] == QStringLiteral("50"); },
      kReplyMs));
  EXPECT_EQ(window_->priceMarkups()[MarkupCategory::kCooler], QStringLiteral("15"));
  // The announcement arrives as its own message after the login, so its window has to be waited
  // for too.
  ASSERT_TRUE(PumpEventsUntil([&] { return window_->findChild<NewsWindow*>() != nullptr; }));
  ASSERT_TRUE(
      PumpEventsUntil([&] { return !window_->priceDb().PriceDbVersion().isEmpty(); }, 60000));
  EXPECT_TRUE(QFileInfo::exists(PriceDbPath()));
  EXPECT_TRUE(PriceDbPath().startsWith(folder_.path())) << PriceDbPath().toStdString();
  EXPECT_TRUE(label("透明标签1")->text().endsWith(window_->priceDb().PriceDbVersion()));
  // With the database in place, these three tiles must be usable; the next test shows them
  // disabled without it.
  for (int tab : {2, 3, 4}) EXPECT_FALSE(window_->navStrip().IsTabDisabled(tab)) << tab;

  // The login is remembered for the owner only, and the next start offers it.
  const QString remembered = QDir(credentialFolder()).filePath(CredentialFile::kFileName);
  ASSERT_TRUE(QFileInfo::exists(remembered));
  // On Unix, Qt reports the current user's access in the User flags beside the Owner flags, so
  // both appear. Exact equality also rules out any bit for group or others.
  EXPECT_EQ(QFile::permissions(remembered),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  // The first window is gone before the second is built, so the login offered next cannot come
  // from its memory.
  window_.reset();
  Start();
  LoginWindow* again = OpenLogin();
  EXPECT_EQ(Edit(again, "编辑框1")->text(), QStringLiteral("demo"));
  EXPECT_EQ(Edit(again, "编辑框2")->text(), QStringLiteral("demo"));
}

TEST_F(MainWindowAccountTest, ALoginBeforeTheManifestChecksThePriceDatabaseWhenItArrives) {
  // The server's manifest, from a web host of the test's own that holds it back until told.
  const admin::server::testing::HttpAnswer served =
      admin::server::testing::HttpGet(server_->webUrl(), QStringLiteral("/vemtusj.txt"));
  ASSERT_EQ(served.status, 200);
  LoopbackHttpServer web;
  RouteGate gate;
  web.get("/vemtusj.txt", [&](const httplib::Request&, httplib::Response& response) {
    // Blocks the web host's handler, not the test's thread, so the window goes on handling events
    // and the login can finish first.
    gate.wait();
    response.set_content(served.body.toStdString(), "text/plain");
  });
  web.start();
  // Only the web host is replaced. The message server is still the demo process, so logging in
  // works as before.
  settings_->setText(setting::WebHost, QStringLiteral("http://127.0.0.1:%1").arg(web.port()));
  Start();
  // Kept for comparison: the status text must not change while the manifest is held back.
  const QString startText = window_->findChild<QLabel*>(QStringLiteral("透明标签1"))->text();

  LogIn(OpenLogin(), QStringLiteral("demo"), QStringLiteral("demo"));
  // The markups come after the login, so once they are here the checks for what has not happened
  // yet look at a login that is complete.
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return window_->priceMarkups()[MarkupCategory::kMainboard] == QStringLiteral("50"); },
      kReplyMs));
  EXPECT_FALSE(window_->updateManifestRead());
  EXPECT_EQ(window_->findChild<QLabel*>(QStringLiteral("透明标签1"))->text(), startText)
      << "the check waits for the manifest";
  EXPECT_FALSE(QFileInfo::exists(PriceDbPath()));
  // Nothing is open to answer a catalogue window yet.
  for (int tab : {2, 3, 4}) EXPECT_TRUE(window_->navStrip().IsTabDisabled(tab)) << tab;

  gate.open();
  // From here the only new thing is the manifest, so the database that appears is the one the
  // earlier login was waiting for.
  ASSERT_TRUE(
      PumpEventsUntil([&] { return !window_->priceDb().PriceDbVersion().isEmpty(); }, 60000));
  EXPECT_TRUE(QFileInfo::exists(PriceDbPath()));
  for (int tab : {2, 3, 4}) EXPECT_FALSE(window_->navStrip().IsTabDisabled(tab)) << tab;
}

TEST_F(MainWindowAccountTest, AnAcceptedLoginAfterTheWindowClosedOnlyKeepsTheLevel) {
  Start();
  LoginWindow* login = OpenLogin();
  LogIn(login, QStringLiteral("demo"), QStringLiteral("demo"));
  // The test pumps no events between Enter and this close, so the reply is handled with the login
  // window already closed.
  login->close();  // before the reply arrives
  // The user name is expected to stay empty and could not end the wait; the member level is what
  // this late reply still sets.
  ASSERT_TRUE(
      PumpEventsUntil([&] { return !window_->loginState().memberLevel.isEmpty(); }, kReplyMs));
  EXPECT_TRUE(window_->loginState().userName.isEmpty());
  EXPECT_TRUE(window_->findChild<QLabel*>(QStringLiteral("透明标签6"))->isVisible());
  // No credential file: a login whose window was closed is not remembered.
  EXPECT_FALSE(QFileInfo::exists(QDir(credentialFolder()).filePath(CredentialFile::kFileName)));
}

TEST_F(MainWindowAccountTest, RegistrationSucceedsOnceForANameWithOnlyATelephone) {
  Start();
  // Puts the same password in both boxes and a telephone in 编辑框5, leaves 编辑框4 as it was, and
  // returns the form so that a caller can look at it after the reply.
  const auto registerAs = [this](const QString& name) {
    window_->openRegisterWindow();
    auto* form = window_->findChild<RegisterWindow*>();
    Edit(form, "编辑框1")->setText(name);
    Edit(form, "编辑框2")->setText(QStringLiteral("pw"));
    Edit(form, "编辑框3")->setText(QStringLiteral("pw"));
    Edit(form, "编辑框5")->setText(QStringLiteral("020-1234"));
    form->findChild<QPushButton*>(QStringLiteral("按钮1"))->click();
    return form;
  };
  registerAs(QStringLiteral("新用户"));
  ASSERT_TRUE(PumpEventsUntil([&] { return boxes_->shown().size() == 1; }, kReplyMs));
  EXPECT_EQ(BoxText(*boxes_, 0), QStringLiteral("恭喜你,帐号注册成功!"));
  // The first form has to be gone before the next call, or findChild could return it instead of
  // the new one.
  PumpEventsUntil([&] { return window_->findChild<RegisterWindow*>() == nullptr; });

  // The same name again: the first registration took it, so the server has to refuse.
  RegisterWindow* second = registerAs(QStringLiteral("新用户"));
  ASSERT_TRUE(PumpEventsUntil([&] { return boxes_->shown().size() == 2; }, kReplyMs));
  EXPECT_EQ(BoxText(*boxes_, 1), QStringLiteral("对不起，注册失败,可能该帐号已被注册过!"));
  // A refusal clears the name, which has to change, and keeps the telephone, which need not be
  // typed again.
  EXPECT_EQ(Edit(second, "编辑框1")->text(), QString());
  EXPECT_EQ(Edit(second, "编辑框5")->text(), QStringLiteral("020-1234"));
  EXPECT_TRUE(window_->loginState().userName.isEmpty()) << "registering does not log in";
}

// A server of our own that sends what the test gives it to the client's ServerLink.
TEST(MainWindowAnnouncement, AnnouncementsShareOneWindowThatTheNewestFills) {
  InitSkinEngine();
  QTemporaryDir folder;
  QTcpServer server;
  // No port is given, so the system picks a free one; the settings below take it from
  // serverPort().
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  Settings settings(folder.filePath(QStringLiteral("tarvelo.ini")));
  settings.setText(setting::ServerHost, QStringLiteral("127.0.0.1"));
  settings.setText(setting::ServerLinkPort, QString::number(server.serverPort()));
  settings.setText(setting::WebHost, QStringLiteral("http://127.0.0.1:1"));
  MainWindow window(settings, std::make_shared<RecordingPresenter>(),
                    std::make_shared<RecordingUrlOpener>(), UpdateSetup{QString(), {}},
                    folder.path());
  ASSERT_TRUE(server.waitForNewConnection(5000));
  QTcpSocket* peer = server.nextPendingConnection();
  // Built from the same setting the window uses, so the client can decipher what the test sends.
  const DataCipher cipher(settings.text(setting::CipherKey).toLatin1());
  // Searches below the news window, because the main window has a label of the same name.
  const auto label = [](const NewsWindow* news) {
    return news->findChild<QLabel*>(QStringLiteral("透明标签1"))->text();
  };

  // A short announcement opens the window empty.
  peer->write(EncodeMessage({QStringLiteral("gonggao"), QStringLiteral("text")}, cipher));
  ASSERT_TRUE(PumpEventsUntil([&] { return window.findChildren<NewsWindow*>().size() == 1; }));
  EXPECT_TRUE(label(window.findChild<NewsWindow*>()).isEmpty());

  // Later ones refill it, each arriving on its own.
  for (int i = 1; i <= 20; ++i) {
    peer->write(
        EncodeMessage({QStringLiteral("gonggao"), QStringLiteral("text"),
                       QStringLiteral("特惠%1").arg(i), QStringLiteral("https://x.example/")},
                      cipher));
    // Sends the message at once. The wait that follows keeps two announcements from being handled
    // together, so each refill is seen by itself.
    peer->flush();
    ASSERT_TRUE(PumpEventsUntil(
        [&] { return label(window.findChild<NewsWindow*>()) == QStringLiteral("特惠%1").arg(i); }));
  }
  // After 21 announcements, the short one and twenty more, there is still a single window.
  EXPECT_EQ(window.findChildren<NewsWindow*>().size(), 1);
  EXPECT_TRUE(window.findChild<NewsWindow*>()->isVisible());

  // Once closed, the next announcement opens it again.
  window.findChild<NewsWindow*>()->close();
  // The closed window is deleted through the event loop. Without this wait it could still be
  // counted as the one window expected after the next announcement.
  ASSERT_TRUE(PumpEventsUntil([&] { return window.findChildren<NewsWindow*>().isEmpty(); }));
  peer->write(EncodeMessage({QStringLiteral("gonggao"), QStringLiteral("text"),
                             QStringLiteral("新到货"), QStringLiteral("https://x.example/")},
                            cipher));
  ASSERT_TRUE(PumpEventsUntil([&] { return window.findChildren<NewsWindow*>().size() == 1; }));
  EXPECT_EQ(label(window.findChild<NewsWindow*>()), QStringLiteral("新到货"));
}

}  // namespace
}  // namespace tarvelo
