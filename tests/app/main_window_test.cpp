/*
 * Starts the main window against a loopback web host and checks its layout, its navigation strip,
 * the update question, the server connection and the price change notice. The base fixture points
 * the settings at local ports, serves the manifest a test puts in place, and records message
 * boxes, opened addresses and accepted update plans. A test changes the settings or the manifest
 * first and then calls Start(), which returns once the manifest fetch is over. A derived fixture
 * lets a real update worker download a signed build on its own thread, recording the start of the
 * swap instead of running one.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <atomic>
#include <thread>

#include <unistd.h>

#include "../platform/literal_text.h"
#include "../platform/loopback_http_server.h"
#include "../platform/pump_events.h"
#include "../platform/recording_url_opener.h"
#include "../platform/route_gate.h"
#include "../update/recording_presenter.h"
#include "base/gbk.h"
#include "base/settings.h"
#include "base/version.h"
#include "finder/notebook_window.h"
#include "finder/phone_window.h"
#include "platform/tcp_client.h"
#include "platform/tray_icon.h"
#include "skin/core/skin_state.h"
#include "skin/skin_engine.h"
#include "update/swap_script.h"
#include "update/update_signature.h"

namespace tarvelo {
namespace {

// A port on loopback where nothing listens, so the start-up's connection fails at once.
quint16 ClosedPort() {
  // The system picks a free port for the short-lived server. Its destructor stops the listening on
  // return, so a later connection finds nobody there.
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  return server.serverPort();
}

// The main window started against loopback: a web host serving `manifest` and no message server
// unless the test gives a port.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skin engine is set up before any window is built; the layout test relies on the window
    // being skinned.
    InitSkinEngine();
    // The price database's folder is the test's own.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("data"))));
    settings_ = std::make_unique<Settings>(folder_.filePath(QStringLiteral("tarvelo.ini")));
    settings_->setText(setting::ServerHost, QStringLiteral("127.0.0.1"));
    // A test that wants a message server overwrites this port before it starts the window.
    settings_->setText(setting::ServerLinkPort, QString::number(ClosedPort()));
    // The body is read when the request arrives, past the gate, so a test may set manifest_ any
    // time before the window starts.
    http_.get(kManifestPath, [this](const httplib::Request&, httplib::Response& response) {
      manifestGate_.wait();
      response.set_content(manifest_.toStdString(), "text/plain");
    });
    http_.start();
    settings_->setText(setting::WebHost, QStringLiteral("http://127.0.0.1:%1").arg(http_.port()));
    // With a usable key in the settings, the manifest alone decides whether the question is asked.
    // The secret half is dropped, as the tests of this fixture verify no build.
    settings_->setText(setting::UpdatePublicKey, ToHex(MakeSigningKeyPair().publicKey));
  }

  // By default no key is built in, and an accepted update is only recorded, not run. Returns
  // once the manifest has been read and the update question, if any, answered.
  void Start(MessageAnswer answer = MessageAnswer::No, UpdateSetup update = {QString(), {}}) {
    StartWithoutWaiting(answer, std::move(update));
    // The flag also turns true when the fetch fails; the test with an unreachable web host relies
    // on that.
    ASSERT_TRUE(PumpEventsUntil([this] { return window_->updateManifestRead(); }));
  }

  // For tests that look at the window before the manifest has come in. A worker factory passed in
  // by the test is kept; otherwise the default one notes the plan and returns no worker, so
  // nothing is downloaded.
  void StartWithoutWaiting(MessageAnswer answer = MessageAnswer::No,
                           UpdateSetup update = {QString(), {}}) {
    boxes_ = std::make_shared<RecordingPresenter>(answer);
    if (!update.makeWorker) {
      update.makeWorker = [this](const UpdatePlan& plan) -> std::unique_ptr<UpdateWorker> {
        startedPlans_.push_back(plan);
        return nullptr;
      };
    }
    // The boxes are made before the window, which gets them in its constructor and may ask its
    // question as soon as events are pumped.
    window_ =
        std::make_unique<MainWindow>(*settings_, boxes_, urls_, std::move(update), folder_.path());
  }

  // Gives null when no child has that name and type, so tests can also use it to check the type of
  // a control.
  template <typename Widget = QWidget>
  Widget* Control(const char* name) {
    return window_->findChild<Widget*>(QString::fromUtf8(name));
  }

  // A press and release in the middle of strip tile `tab`.
  void ClickTile(int tab) {
    QWidget* canvas = Control("画板1");
    // Tiles are 65 wide and start 70 apart, so tile 1 has its middle at x = 32 and tile 3 at 70 *
    // 2 + 32 = 172.
    const QPoint at(70 * (tab - 1) + 32, 30);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // In a mouse event the held buttons describe the state after the event: the left button is
      // down after the press and no longer after the release.
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(canvas, &event);
    }
  }

  // Declared first and so removed last, after the window, the web host and the settings that use
  // it have gone.
  QTemporaryDir folder_;
  std::unique_ptr<Settings> settings_;
  LoopbackHttpServer http_;
  // Open unless a test holds the manifest back.
  RouteGate manifestGate_{true};
  QByteArray manifest_;  // GBK, as the web host serves it
  std::shared_ptr<RecordingPresenter> boxes_;
  std::shared_ptr<RecordingUrlOpener> urls_ = std::make_shared<RecordingUrlOpener>();
  // Plans accepted by the user, in order, as noted by the default worker factory.
  std::vector<UpdatePlan> startedPlans_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, LayoutAsCreated) {
  Start();
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Tarvelo--认清道路，脚踏实地"));
  EXPECT_EQ(window_->size(), QSize(753, 141));

  // A null parent means that the control sits directly in the window.
  struct Expected {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* text;  // nullptr: not a label
    bool visible;
  };
  const Expected controls[] = {
      {"分组框1", nullptr, {10, 32, 160, 80}, nullptr, true},
      {"透明标签2", "分组框1", {3, 10, 152, 28}, "Osmantix", false},
      {"透明标签3", "分组框1", {8, 48, 144, 24}, "会员等级:金牌会员", false},
      {"透明标签6", "分组框1", {41, 30, 35, 26}, "登录", true},
      {"透明标签7", "分组框1", {88, 30, 35, 26}, "注册", true},
      {"进度条1", nullptr, {464, 116, 280, 16}, nullptr, false},
      {"透明标签1", nullptr, {9, 113, 439, 24}, "Tarvelo总台是It业界合作，共同发展的平台", true},
      {"画板1", nullptr, {181, 34, 564, 80}, nullptr, true},
      {"图片框1", nullptr, {664, 112, 77, 22}, nullptr, true},
  };
  for (const Expected& expected : controls) {
    SCOPED_TRACE(expected.name);
    QWidget* control = Control(expected.name);
    ASSERT_NE(control, nullptr);
    const QString parent = QString::fromUtf8(expected.parent ? expected.parent : "");
    // A direct child of the window gives an empty name here, whatever the window's own object name
    // is, which matches a null parent in the table.
    EXPECT_EQ(control->parentWidget() == window_.get() ? QString()
                                                       : control->parentWidget()->objectName(),
              parent);
    EXPECT_EQ(control->geometry(), expected.geometry);
    // The window is never shown in this test, so isVisible() would be false for every control;
    // this asks whether the control would show along with its window.
    EXPECT_EQ(control->isVisibleTo(window_.get()), expected.visible);
    if (expected.text) {
      EXPECT_EQ(qobject_cast<QLabel*>(control)->text(), QString::fromUtf8(expected.text));
    }
  }
  EXPECT_EQ(Control("透明标签6")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Control("图片框1")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Control<QLabel>("图片框1")->pixmap().size(), QSize(77, 22));
  EXPECT_EQ(Control<QProgressBar>("进度条1")->maximum(), 10000);
  EXPECT_EQ(Control<QTimer>("时钟1")->interval(), 10000);
  EXPECT_TRUE(Control<QTimer>("时钟1")->isActive());
  EXPECT_NE(window_->findChild<TcpClient*>(QStringLiteral("客户1")), nullptr);

  const char* captions[] = {"系统主页", "自助装机", "笔记本",   "手机价格",
                            "联系方式", "同行活动", "物流中心", "聊天室"};
  // Tabs count from 1 and the captions from 0, hence the index shifted by one. Tab 9, asked for
  // below, lies past the end and gives an empty label.
  for (int tab = 1; tab <= 8; ++tab) {
    EXPECT_EQ(window_->navStrip().GetTabLabel(tab), QString::fromUtf8(captions[tab - 1]));
    EXPECT_EQ(window_->navStrip().GetTabRect(tab).size(), QSize(65, 65));
  }
  EXPECT_EQ(window_->navStrip().GetTabLabel(9), QString());
  EXPECT_GT(WindowIndexOf(window_.get()), 0) << "the window is skinned";
  EXPECT_GT(ContainerIndexOf(*SkinRecordOf(window_.get()), Control("分组框1")), 0);
  EXPECT_EQ(window_->y(), 10);
}

TEST_F(MainWindowTest, StripBeforeLoginRefusesAndOpensNothing) {
  Start();
  int created = 0;
  for (const NavigationItem& item : kNavigationItems) {
    // Each item gets a working factory, so a count of zero can only mean that the login check
    // stopped the clicks, not that there was nothing to open.
    window_->registerNavigationWindow(item.window, [&created](MainWindow&) {
      ++created;
      return new QWidget;
    });
  }
  for (int tab = 1; tab <= 8; ++tab) ClickTile(tab);

  const auto shown = boxes_->shown();
  // One box for each of the eight clicks; the refusal is repeated, not shown once.
  ASSERT_EQ(shown.size(), 8);
  for (const MessageBoxRequest& box : shown) {
    EXPECT_EQ(box.text, QStringLiteral("对不起,您尚未登录,不能查看信息!"));
    EXPECT_EQ(box.shownTitle(), QStringLiteral("Tarvelo"));
    EXPECT_EQ(box.icon, MessageIcon::Information);
  }
  EXPECT_EQ(created, 0);
  window_->navigate(9);
  EXPECT_EQ(boxes_->shown().size(), 8) << "an index outside the strip does nothing";
}

// The finders plug in with the main window itself.
TEST_F(MainWindowTest, TheFinderTilesOpenTheFinders) {
  Start();
  // Sets the logged-in state directly, so the strip can be tested without a message server.
  window_->showLoggedIn(QStringLiteral("demo"), QStringLiteral("金牌会员"));
  ClickTile(3);
  ClickTile(4);
  // openWindow() hands back the window that is already open and creates none, so a null here means
  // that the click did not open it.
  auto* notebook = qobject_cast<NotebookWindow*>(window_->openWindow(NavigationWindow::Notebook));
  auto* phone = qobject_cast<PhoneWindow*>(window_->openWindow(NavigationWindow::Phone));
  ASSERT_NE(notebook, nullptr);
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(notebook->windowTitle(), QStringLiteral("笔记本"));
  EXPECT_EQ(phone->windowTitle(), QStringLiteral("手机价格"));
  EXPECT_EQ(notebook->parentWidget(), window_.get());
  EXPECT_EQ(phone->parentWidget(), window_.get());
}

// The member level comes from the server; a level in markup would read local files or nest past
// the stack at every login.
TEST_F(MainWindowTest, TheUserAndMemberLevelAreShownAsTheyStandNeverAsMarkup) {
  Start();
  const testing::OutsideTexts texts;
  for (const testing::OutsideText& text : texts.cases()) {
    SCOPED_TRACE(text.what);
    // One window serves all the texts; each call replaces what the one before it showed.
    window_->showLoggedIn(text.text, text.text);
    EXPECT_EQ(Control<QLabel>("透明标签3")->text(), QStringLiteral("会员等级:") + text.text);
    EXPECT_TRUE(testing::ShowsLiterally(Control<QLabel>("透明标签2")));
    EXPECT_TRUE(testing::ShowsLiterally(Control<QLabel>("透明标签3")));
  }
}

TEST_F(MainWindowTest, AfterLoginEachWindowOpensOnceAndOwnedByTheBar) {
  Start();
  window_->showLoggedIn(QStringLiteral("demo"), QStringLiteral("金牌会员"));
  EXPECT_EQ(window_->loginState().userName, QStringLiteral("demo"));
  EXPECT_EQ(Control<QLabel>("透明标签2")->text(), QStringLiteral("demo"));
  EXPECT_EQ(Control<QLabel>("透明标签3")->text(), QStringLiteral("会员等级:金牌会员"));
  EXPECT_TRUE(Control("透明标签2")->isVisibleTo(window_.get()));
  EXPECT_TRUE(Control("透明标签3")->isVisibleTo(window_.get()));
  EXPECT_FALSE(Control("透明标签6")->isVisibleTo(window_.get()));
  EXPECT_FALSE(Control("透明标签7")->isVisibleTo(window_.get()));

  // The count tells a reused window from a new one: two clicks must leave it at 1.
  int created = 0;
  window_->registerNavigationWindow(NavigationWindow::Diy, [&created](MainWindow&) {
    ++created;
    return new QWidget;
  });
  ClickTile(2);
  ClickTile(2);
  EXPECT_EQ(created, 1);
  QWidget* diy = window_->openWindow(NavigationWindow::Diy);
  ASSERT_NE(diy, nullptr);
  // The factory returned a widget without a parent. The main window has to adopt it and yet leave
  // it a separate, non-modal window.
  EXPECT_EQ(diy->parentWidget(), window_.get());
  EXPECT_TRUE(diy->isWindow());
  EXPECT_FALSE(diy->isModal());

  diy->close();  // deleted on close: the next click opens a fresh one
  // A widget deleted on close goes through a deferred delete, which waits for the event loop.
  // Delivering it by hand removes the window before the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window_->openWindow(NavigationWindow::Diy), nullptr);
  ClickTile(2);
  EXPECT_EQ(created, 2);

  // A factory that gives no window leaves the item without one, and says nothing.
  window_->registerNavigationWindow(NavigationWindow::Home,
                                    [](MainWindow&) -> QWidget* { return nullptr; });
  ClickTile(1);
  EXPECT_EQ(window_->openWindow(NavigationWindow::Home), nullptr);
  EXPECT_TRUE(boxes_->shown().isEmpty());
}

TEST_F(MainWindowTest, MinimiseWithoutTrayStaysMinimised) {
  if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
  Start();
  window_->show();
  window_->showMinimized();
  // Handling the window state change may post further events; the second round takes care of
  // those.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window_->isVisible()) << "hiding would leave no way back";
  EXPECT_FALSE(window_->trayIcon().isShown());
  EXPECT_EQ(window_->trayIcon().tip(), QStringLiteral("Korvane"));
}

TEST_F(MainWindowTest, ManifestDecidesTheUpdateQuestion) {
  // Built from the program's own build number, so the cases stay newer or equal whatever that
  // number is.
  const QString newer = QString::number(kBuildNumber + 1);
  const QString same = QString::number(kBuildNumber);
  struct Case {
    const char* name;
    QString manifest;
    MessageAnswer answer;
    bool asked;
    bool started;
  };
  const Case cases[] = {
      {"newer build, yes", newer + "#分割#d#分割#v#分割#http://h/Tarvelo.exe", MessageAnswer::Yes,
       true, true},
      {"newer build, no", newer + "#分割#d#分割#v#分割#http://h/Tarvelo.exe", MessageAnswer::No,
       true, false},
      {"same build", same + "#分割#d#分割#v#分割#p", MessageAnswer::Yes, false, false},
      {"three pieces", newer + "#分割#d#分割#v", MessageAnswer::Yes, false, false},
      {"not a number", "abc#分割#d#分割#v#分割#p", MessageAnswer::Yes, false, false},
      {"empty body", "", MessageAnswer::Yes, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Encoded like the real manifest, because the separator is matched as GBK bytes.
    manifest_ = EncodeGbk(c.manifest).bytes;
    startedPlans_.clear();
    // The manifest is read once per start, so each case needs a new window; the old one goes
    // first.
    window_.reset();
    Start(c.answer);
    const auto shown = boxes_->shown();
    // Asserted rather than expected, because the next block reads element 0.
    ASSERT_EQ(shown.size(), c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_EQ(shown[0].text, QStringLiteral("发现新版本,您是否需要立即更新？"));
      EXPECT_EQ(shown[0].shownTitle(), QStringLiteral("Tarvelo"));
      EXPECT_EQ(shown[0].icon, MessageIcon::Question);
      EXPECT_EQ(shown[0].buttons, MessageButtons::YesNo);
    }
    // A question answered with No gives one box and no plan; a manifest that is not accepted gives
    // neither.
    ASSERT_EQ(startedPlans_.size(), c.started ? 1u : 0u);
    if (c.started) {
      EXPECT_EQ(startedPlans_[0].programUrl, QStringLiteral("http://h/Tarvelo.exe"));
    }
  }
}

TEST_F(MainWindowTest, TheUpdateIsOfferedOnlyWithAKeyToCheckItWith) {
  manifest_ =
      EncodeGbk(QString::number(kBuildNumber + 1) + "#分割#d#分割#v#分割#http://h/Tarvelo.exe")
          .bytes;
  // Different keys for the two sources, so the plan shows which one was taken.
  const QString configured = ToHex(MakeSigningKeyPair().publicKey);
  const QString builtIn = ToHex(MakeSigningKeyPair().publicKey);
  struct Case {
    const char* name;
    QString setting;
    QString builtIn;
    QString used;  // empty: the question is not asked
  };
  // An empty setting falls back on the built-in key, but a setting that is not a key does not: the
  // question is dropped although a good built-in key is there.
  const Case cases[] = {
      {"no key at all", "", "", ""},
      {"the built-in key", "", builtIn, builtIn},
      {"the setting overrides the built-in key", configured, builtIn, configured},
      {"a setting that is no key", "0123abc", builtIn, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the key that SetUp stored, with an empty text in two of the cases.
    settings_->setText(setting::UpdatePublicKey, c.setting);
    startedPlans_.clear();
    window_.reset();
    Start(MessageAnswer::Yes, {c.builtIn, {}});
    EXPECT_EQ(boxes_->shown().size(), c.used.isEmpty() ? 0 : 1);
    ASSERT_EQ(startedPlans_.size(), c.used.isEmpty() ? 0u : 1u);
    if (!c.used.isEmpty()) {
      EXPECT_EQ(startedPlans_[0].publicKeyHex, c.used);
    }
  }
}

// A system install: its program folder is not the user's to write, so the package manager brings
// the newer build and the question is never asked.
TEST_F(MainWindowTest, AProgramFolderTheUserCannotWriteIsNeverUpdatedByTheClient) {
  // The permission bits set below do not hold root back, so the folder would count as writable.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any folder";
  manifest_ =
      EncodeGbk(QString::number(kBuildNumber + 1) + "#分割#d#分割#v#分割#http://h/Tarvelo.exe")
          .bytes;
  QTemporaryDir programFolder;
  ASSERT_TRUE(
      QFile::setPermissions(programFolder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // The manifest offers a newer build, a key is set and the answer would be Yes, so the read-only
  // folder is the one thing left that can stop the offer.
  Start(MessageAnswer::Yes, {QString(), {}, programFolder.path()});
  EXPECT_TRUE(boxes_->shown().empty());
  EXPECT_TRUE(startedPlans_.empty());
  // Given back, so that the folder can be removed.
  QFile::setPermissions(programFolder.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The real update worker on its own thread, with a program folder of its own and the swap's start
// recorded, against builds from the web host.
class MainWindowUpdateTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // Large enough that the slow copy takes seconds to arrive, which an update that is not
    // cancelled would then swap in.
    const QString build = programFolder_.filePath("signed build");
    QFile file(build);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2 << 20 is 2097152 bytes. At 1024 bytes every 2 ms, the slow route needs at least 2048
    // steps, or about 4 seconds.
    file.write(QByteArray(2 << 20, 'n'));
    file.close();
    // An empty text means success. The file was closed before this, so all its bytes are on disk
    // when the signature is added.
    ASSERT_EQ(AppendProgramSignature(build, keys_.secretKey), QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Shared, so that both routes serve one copy, which lives as long as their handlers do.
    const auto signedBuild = std::make_shared<const std::string>(file.readAll().toStdString());
    // Also closes the file, and leaves the program folder empty for the update to fill.
    file.remove();

    http_.get("/Tarvelo.exe", [signedBuild](const httplib::Request&, httplib::Response& response) {
      response.set_content(*signedBuild, "application/octet-stream");
    });
    // A slow connection: the build arrives a kilobyte at a time; sending stops when the client
    // goes.
    http_.get(
        "/slow/Tarvelo.exe", [signedBuild](const httplib::Request&, httplib::Response& response) {
          response.set_content_provider(
              signedBuild->size(), "application/octet-stream",
              [signedBuild](size_t offset, size_t length, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                // The minimum keeps the last piece within the build's length. A failed write
                // returns false, which ends the transfer when the client has gone.
                return sink.write(signedBuild->data() + offset, std::min<size_t>(length, 1024));
              });
        });
    // Called after the routes are added, because the base SetUp starts the web host.
    MainWindowTest::SetUp();
    // Overwrites the key from the base SetUp with the one that matches the signed build.
    settings_->setText(setting::UpdatePublicKey, ToHex(keys_.publicKey));
  }
  // Before the members below go: the window ends the update, which still reports to them.
  void TearDown() override { window_.reset(); }

  // Needs the web host's address, which has a port only once SetUp has started it, so tests call
  // this and SetUp does not.
  void Offer(const char* path) {
    manifest_ =
        EncodeGbk(QString::number(kBuildNumber + 1) + "#分割#d#分割#v#分割#" + http_.url(path))
            .bytes;
  }

  std::unique_ptr<UpdateWorker> MakeWorker(UpdatePlan plan) {
    // The plan is taken by value, so its folder can be redirected to the test's own without
    // changing the window's plan.
    plan.programFolder = programFolder_.path();
    auto worker = std::make_unique<UpdateWorker>(plan, *boxes_, [this](const QString&) {
      // Records which thread the swap is started from. Returning true reports a swap that was
      // started, although nothing has been run.
      swapStartedOnUiThread_ = QThread::currentThread() == QCoreApplication::instance()->thread();
      swapStarts_++;
      return true;
    });
    // Connected without a receiver: runs where the worker is deleted.
    QObject::connect(worker.get(), &QObject::destroyed, [this] { workerDeleted_ = true; });
    return worker;
  }

  void StartAndAccept() {
    Start(MessageAnswer::Yes,
          {QString(), [this](const UpdatePlan& plan) { return MakeWorker(plan); }});
    // Shown only after the question has been answered; the tests then take a window that is no
    // longer visible as the end of the update.
    window_->show();
  }

  bool ProgramFolderHas(const char* name) const { return programFolder_.exists(name); }

  QTemporaryDir programFolderDir_;
  // Initialised from the member above, so the order of these two matters.
  const QDir programFolder_{programFolderDir_.path()};
  const KeyPair keys_ = MakeSigningKeyPair();
  // These three are written from the worker's side and read by the test, which may be different
  // threads, so they are atomic.
  std::atomic<int> swapStarts_ = 0;
  std::atomic<bool> swapStartedOnUiThread_ = false;
  std::atomic<bool> workerDeleted_ = false;
};

TEST_F(MainWindowUpdateTest, AnAcceptedUpdateRunsOffTheUiThreadThenClosesTheWindow) {
  Offer("/Tarvelo.exe");
  StartAndAccept();
  ASSERT_TRUE(PumpEventsUntil([this] { return !window_->isVisible(); }, 30000))
      << "the window closes for the swap";
  EXPECT_EQ(swapStarts_.load(), 1);
  // The flag starts out false, so this says something only together with the count of 1 checked
  // just before.
  EXPECT_FALSE(swapStartedOnUiThread_);
  EXPECT_TRUE(ProgramFolderHas(kUpdateDownloadName));
  EXPECT_TRUE(ProgramFolderHas(kSwapScriptName));
  EXPECT_FALSE(Control("透明标签6")->isEnabled());
  EXPECT_FALSE(Control("透明标签7")->isEnabled());
  // The window has closed by now, so the bar is asked whether it would show within it.
  EXPECT_TRUE(Control("进度条1")->isVisibleTo(window_.get()));
  EXPECT_EQ(Control<QProgressBar>("进度条1")->value(), 10000);
  EXPECT_TRUE(SkinRecord(WindowIndexOf(window_.get()))->captionButtons.isEmpty());
  EXPECT_EQ(Control<QLabel>("透明标签1")->text(), QString::fromUtf8(kSwappingStatusText));
  EXPECT_EQ(boxes_->shown().size(), 1) << "only the question";
}

TEST_F(MainWindowUpdateTest, ClosingTheWindowDuringADownloadCancelsItAndSwapsNothing) {
  Offer("/slow/Tarvelo.exe");
  StartAndAccept();
  // A value above 0 means that bytes have arrived, so the close below interrupts a running
  // download and not one yet to begin.
  ASSERT_TRUE(
      PumpEventsUntil([this] { return Control<QProgressBar>("进度条1")->value() > 0; }, 30000))
      << "the download is under way";
  window_->close();
  // No events are pumped after this. The worker must be gone by the time the destructor returns,
  // or the next check fails.
  window_.reset();
  EXPECT_TRUE(workerDeleted_) << "the update ended with its window";
  // A download left to run to its end would have started a swap.
  EXPECT_EQ(swapStarts_.load(), 0);
  EXPECT_FALSE(ProgramFolderHas(kUpdateDownloadName)) << "the partial download is deleted";
  EXPECT_FALSE(ProgramFolderHas(kSwapScriptName));
}

TEST_F(MainWindowTest, TheBarShowsBeforeTheManifestAndTheQuestionComesWhenItArrives) {
  manifest_ =
      EncodeGbk(QString::number(kBuildNumber + 1) + "#分割#d#分割#v#分割#http://h/Tarvelo.exe")
          .bytes;
  // Closed before the window is built, so that the first request for the manifest already waits.
  manifestGate_.close();
  settings_->setText(setting::UpdatePublicKey, ToHex(MakeSigningKeyPair().publicKey));
  // Start() would wait here for a manifest that the gate is holding back.
  StartWithoutWaiting(MessageAnswer::No);
  window_->show();
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  // Ticks are delivered only while the event loop runs, so three of them show that the pending
  // request does not block the window.
  ASSERT_TRUE(PumpEventsUntil([&] { return ticks >= 3; }));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(window_->updateManifestRead());
  EXPECT_TRUE(boxes_->shown().isEmpty()) << "no question before the manifest";

  manifestGate_.open();
  ASSERT_TRUE(PumpEventsUntil([&] { return !boxes_->shown().isEmpty(); }));
  EXPECT_EQ(boxes_->shown()[0].text, QStringLiteral("发现新版本,您是否需要立即更新？"));
  EXPECT_EQ(window_->updateManifest().programUrl, QStringLiteral("http://h/Tarvelo.exe"));
}

TEST_F(MainWindowTest, UnreachableWebHostOffersNothing) {
  settings_->setText(setting::WebHost, QStringLiteral("http://127.0.0.1:%1").arg(ClosedPort()));
  // Start() still returns, because a failed fetch ends the wait as well; the answer Yes would have
  // recorded a plan if a question had come.
  Start(MessageAnswer::Yes);
  EXPECT_TRUE(boxes_->shown().isEmpty());
  EXPECT_TRUE(window_->updateManifest().latestBuild.isEmpty());
}

TEST_F(MainWindowTest, LooksUpTheServerNameWithoutHoldingTheStartAndConnectsToItsAddress) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  settings_->setText(setting::ServerHost, QStringLiteral("localhost"));
  settings_->setText(setting::ServerLinkPort, QString::number(server.serverPort()));
  // The name has to be seen before it is resolved, so the test must not pump events until the next
  // check is done.
  StartWithoutWaiting();
  EXPECT_EQ(window_->serverAddress(), QStringLiteral("localhost"))
      << "the window is built before the name server answers";
  // By the time the connection stands, the address reported has changed from the name to the
  // number it was resolved to.
  ASSERT_TRUE(PumpEventsUntil([this] { return window_->serverLink().client().isConnected(); }));
  EXPECT_EQ(window_->serverAddress(), QStringLiteral("127.0.0.1"));
}

TEST_F(MainWindowTest, ConnectsServerLinkAtStartUpAndKeepsItAlive) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  settings_->setText(setting::ServerLinkPort, QString::number(server.serverPort()));
  Start();
  EXPECT_EQ(window_->serverAddress(), QStringLiteral("127.0.0.1"));
  // The connection is made from the event loop, once the start-up has returned.
  EXPECT_TRUE(PumpEventsUntil([this] { return window_->serverLink().client().isConnected(); }));
  // Pumping events may already have taken the connection in, and then waitForNewConnection() would
  // wait for another one, so the pending ones are asked for first.
  ASSERT_TRUE(server.hasPendingConnections() || server.waitForNewConnection(5000));
  QTcpSocket* peer = server.nextPendingConnection();

  auto* keepAlive = Control<QTimer>("时钟1");
  ASSERT_NE(keepAlive, nullptr);
  EXPECT_TRUE(keepAlive->isActive());
  EXPECT_EQ(keepAlive->interval(), 10000);
  keepAlive->setInterval(1);  // two beats without waiting twenty seconds
  QByteArray received;
  const QDeadlineTimer deadline(5000);
  // TCP may deliver the bytes in pieces, so they are collected. Events are processed on each turn
  // because the client's timer needs them, and the deadline ends the loop if nothing comes.
  while (received.size() < 8 && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    peer->waitForReadyRead(10);
    received += peer->readAll();
  }
  // Only the start is compared, since at this pace more beats may have arrived than the loop
  // waited for.
  EXPECT_TRUE(received.startsWith("aaaaaaaa")) << received.toStdString();
}

TEST_F(MainWindowTest, ProgressBarFollowsDownloadsThatSendALength) {
  Start();
  // The bar runs to 10000, so 333 of 1000 bytes give 333 * 10000 / 1000 = 3330.
  window_->displayDownloadProgress(1000, 333);
  EXPECT_EQ(Control<QProgressBar>("进度条1")->value(), 3330);
  // A total of 0 has no share to work out and would divide by zero.
  window_->displayDownloadProgress(0, 500);
  EXPECT_EQ(Control<QProgressBar>("进度条1")->value(), 3330) << "no length: left where it was";
}

TEST_F(MainWindowTest, UpdateLookAndContactPicture) {
  settings_->setText(setting::CustomerServiceUrl, QStringLiteral("https://im.example.org/c?u=7"));
  Start();
  window_->show();
  // Only a press is sent: the picture reacts to that, without waiting for the release.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Control("图片框1"), &press);
  // The opener records the address, so no browser starts. The size is asserted because element 0
  // is read next.
  ASSERT_EQ(urls_->opened.size(), 1);
  EXPECT_EQ(urls_->opened[0], QUrl(QStringLiteral("https://im.example.org/c?u=7")));

  // The three changes an update makes to the window, called directly with no update running.
  window_->setAccountLabelsEnabled(false);
  window_->showProgressBar();
  window_->switchOffControlButtons();
  EXPECT_FALSE(Control("透明标签6")->isEnabled());
  EXPECT_FALSE(Control("透明标签7")->isEnabled());
  EXPECT_TRUE(Control("进度条1")->isVisible());
  EXPECT_TRUE(SkinRecord(WindowIndexOf(window_.get()))->captionButtons.isEmpty());
}

TEST_F(MainWindowTest, Screenshot) {
  Start();
  window_->show();
  // Lets the pending layout and paint events run before the picture is taken.
  QCoreApplication::processEvents();
  const QString folder = QStringLiteral(TARVELO_BINARY_DIR "/screens");
  QDir().mkpath(folder);
  // Fails only if the picture cannot be saved; its content is not compared.
  EXPECT_TRUE(window_->grab().save(folder + QStringLiteral("/main_window.png")));
}

// A new price database's changes: a clickable text beside the status line, which the bar lacks
// until then, opening "价格变动"; the keyboard shortcut opens it too.
TEST_F(MainWindowTest, TellsANewVersionsPriceChangesBesideTheStatusLine) {
  Start();
  window_->show();
  EXPECT_EQ(window_->priceChangeLabel(), nullptr);
  window_->setStatusText(QStringLiteral("Tarvelo总台是It业界合作，共同发展的平台,数据库版本:1307"));

  PriceHistoryUpdate update{QStringLiteral("1307"), QStringLiteral("1306"), 2, {}};
  // One price that fell from 699 to 649 and one new item, which has no old price. The counts in
  // the tooltip below come from these two.
  update.changes = {
      {{QStringLiteral("CPU表"), QString(), QStringLiteral("i3 2120")},
       PriceChangeKind::kFell,
       QStringLiteral("699"),
       QStringLiteral("649")},
      {{QStringLiteral("显卡表"), QStringLiteral("七彩虹"), QStringLiteral("GTX 650")},
       PriceChangeKind::kNew,
       QString(),
       QStringLiteral("799")},
  };
  // Emitted in the history's name, so the notice can be tested without loading two versions of a
  // price database.
  emit window_->priceHistory().changed(update);
  QLabel* label = window_->priceChangeLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->toolTip(), QStringLiteral("价格变动：降价1 涨价0 新品1 下架0"));
  // Beside the status line, which keeps its text.
  EXPECT_GE(label->x(), Control("透明标签1")->geometry().right());
  EXPECT_EQ(Control<QLabel>("透明标签1")->text(),
            QStringLiteral("Tarvelo总台是It业界合作，共同发展的平台,数据库版本:1307"));
  const QString folder = QStringLiteral(TARVELO_BINARY_DIR "/screens");
  QDir().mkpath(folder);
  EXPECT_TRUE(window_->grab().save(folder + QStringLiteral("/history_status.png")));

  QTest::mouseClick(label, Qt::LeftButton);
  QWidget* changes = window_->priceChangesWindow();
  ASSERT_NE(changes, nullptr);
  EXPECT_TRUE(changes->isVisible());
  // One row for each of the two changes.
  EXPECT_EQ(
      changes->findChild<QTreeWidget*>(QStringLiteral("超级列表框_变动"))->topLevelItemCount(), 2);
  changes->close();
  // Waits until the closed window is really gone, so the shortcut below has to open a new one and
  // cannot pass on the old.
  ASSERT_TRUE(PumpEventsUntil([this] { return window_->priceChangesWindow() == nullptr; }));

  // Shortcuts belong to the active window, and the closed changes window may have held the focus.
  // The window handle used next exists because the window has been shown.
  window_->activateWindow();
  QTest::keyClick(window_->windowHandle(), Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(window_->priceChangesWindow(), nullptr);
  EXPECT_TRUE(window_->priceChangesWindow()->isVisible());
}

}  // namespace
}  // namespace tarvelo
