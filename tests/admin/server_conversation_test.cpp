// Whole conversations with `tarvelo-admin serve --demo` over loopback.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "base/gbk.h"
#include "catalogue/price_db_connection.h"
#include "catalogue/price_db_record_set.h"
#include "net/message.h"
#include "server_test_support.h"
#include "update/update_signature.h"

namespace tarvelo::admin::server::testing {
namespace {

using Link = LinkClient::Link;
const QString kGold = QStringLiteral("金牌会员");
const QString kSquare = QStringLiteral("广场");

// One server process serves all tests of this fixture, so accounts and logins made in one test are
// still there in the next. A test should use account names of its own and not assume a fresh
// server.
class ServerConversationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Comes before the server process, as the links and web requests of the tests need a Qt
    // application.
    EnsureApplication();
    server_ = new ServerProcess();
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // A fatal failure here keeps the test body from running against a server that is not there.
  void SetUp() override { ASSERT_TRUE(server_->started()) << server_->startError().toStdString(); }

  static std::unique_ptr<LinkClient> ServerLink() {
    return std::make_unique<LinkClient>(Link::Server, server_->serverLinkPort());
  }
  static std::unique_ptr<LinkClient> ChatLink() {
    return std::make_unique<LinkClient>(Link::Chat, server_->chatLinkPort());
  }
  // A chat client of a logged-in user that has entered `room` (its peplo is consumed).
  static std::unique_ptr<LinkClient> Member(const QString& room) {
    auto chat = ChatLink();
    // The chat link accepts a name only after it has logged in on the server link, so callers run
    // LogIn() first.
    chat->send({"login", "demo", room});
    EXPECT_TRUE(chat->nextOf("peplo"));
    return chat;
  }

  static ServerProcess* server_;
};
ServerProcess* ServerConversationTest::server_ = nullptr;

TEST_F(ServerConversationTest, AcceptedLoginGivesTheLevelThenTheAnnouncement) {
  auto link = ServerLink();
  link->send({"yanzheng", "demo", "demo"});
  // Taken with next(), not nextOf(), so the test also fixes the order: the level first, the
  // announcement directly after it.
  EXPECT_EQ(link->next(), (QStringList{"yanzheng", "ok", kGold}));
  const auto announcement = link->next();
  ASSERT_TRUE(announcement);
  ASSERT_EQ(announcement->size(), 4);
  EXPECT_EQ((*announcement)[0], "gonggao");
  EXPECT_EQ((*announcement)[1], "pic");
  // The announcement carries only a file name; the client looks for it under /testpic/ on the web
  // host.
  const HttpAnswer picture = HttpGet(server_->webUrl(), "/testpic/" + (*announcement)[2]);
  EXPECT_EQ(picture.status, 200);
  EXPECT_TRUE(picture.body.startsWith("\x89PNG"));
  // The link arrives as a full address on this server, ready to open.
  EXPECT_TRUE((*announcement)[3].startsWith(server_->webUrl() + "/"))
      << (*announcement)[3].toStdString();
}

TEST_F(ServerConversationTest, RefusedLogins) {
  const QList<QStringList> attempts = {
      {"yanzheng", "demo", "wrong"},
      {"yanzheng", "nobody", "demo"},
      {"yanzheng", "demo"},  // an empty password does not travel
  };
  auto link = ServerLink();
  for (const QStringList& attempt : attempts) {
    link->send(attempt);
    // All three refusals read the same, so the client cannot learn whether the name or the
    // password was wrong.
    EXPECT_EQ(link->next(), (QStringList{"yanzheng", "no"})) << attempt.join(' ').toStdString();
  }
}

TEST_F(ServerConversationTest, MarkupsOnlyForTheLevelOfTheLogin) {
  auto link = ServerLink();
  link->send({"huoqu", kGold, "abc"});
  // The request is dropped without an answer, so silence for a while is all there is to check.
  EXPECT_TRUE(link->quietFor(300)) << "markups before any login";

  link->send({"yanzheng", "demo", "demo"});
  ASSERT_TRUE(link->nextOf("yanzheng"));
  // Both requests go out before anything is read. An answer to the wrong level would arrive first
  // and fail the comparison below.
  link->send({"huoqu", "银牌会员", "abc"});
  link->send({"huoqu", kGold, "abc"});
  const auto markups = link->nextOf("huoqu");
  ASSERT_TRUE(markups);
  EXPECT_EQ(*markups, (QStringList{"huoqu", "50", "60", "30", "200", "30", "15", "20", "20", "60",
                                   "15", "15", "15"}));
  // Makes sure that no late answer to the refused level follows.
  EXPECT_TRUE(link->quietFor(200));
}

TEST_F(ServerConversationTest, RegistrationThenLoginWithTheNewAccount) {
  auto link = ServerLink();
  // The empty field keeps the telephone in its place as the fifth.
  link->send({"zhuce", "新用户甲", "secret1", "", "13800000000"});
  EXPECT_EQ(link->next(), (QStringList{"zhuce", "yes"}));
  link->send({"zhuce", "新用户甲", "other", "12345"});
  EXPECT_EQ(link->next(), (QStringList{"zhuce", "no"})) << "a taken name";
  // The demo account exists from the start, so its name is taken as well.
  link->send({"zhuce", "demo", "x", "1"});
  EXPECT_EQ(link->next(), (QStringList{"zhuce", "no"}));
  link->send({"zhuce", "无密码"});
  EXPECT_EQ(link->next(), (QStringList{"zhuce", "no"})) << "an empty password";

  link->send({"yanzheng", "新用户甲", "secret1"});
  // A new account gets the configured registration level, whatever the request said.
  EXPECT_EQ(link->nextOf("yanzheng"), (QStringList{"yanzheng", "ok", "普通会员"}));
}

// A login has to check a hash, while a request for markups does not, so the quick answers could
// overtake the slow ones. The markups also depend on the login sent just before them and would be
// refused if handled early.
TEST_F(ServerConversationTest, RequestsOfOneConnectionAreAnsweredInOrder) {
  auto link = ServerLink();
  link->send({"yanzheng", "demo", "wrong"});
  link->send({"zhuce", "demo", "x", "1"});
  link->send({"yanzheng", "demo", "demo"});
  link->send({"huoqu", kGold, "abc"});
  QStringList commands;
  // Four requests bring five messages, because the accepted login is followed by an announcement.
  for (int i = 0; i < 5; ++i) {
    const auto message = link->next();
    ASSERT_TRUE(message);
    // Keeps the command and its first field, for example "yanzheng:no", which is enough to tell
    // the two login answers apart.
    commands.append(message->first() + (message->size() > 1 ? ":" + (*message)[1] : ""));
  }
  EXPECT_EQ(commands,
            (QStringList{"yanzheng:no", "zhuce:no", "yanzheng:ok", "gonggao:pic", "huoqu:50"}));
}

TEST_F(ServerConversationTest, RoomListEnteringAndHeadCounts) {
  // Makes the name "demo" usable on the chat link, which has no login of its own.
  ASSERT_TRUE(LogIn(server_->serverLinkPort(), "demo", "demo"));
  // This client never enters a room and still receives each change of a head count.
  auto watcher = ChatLink();
  watcher->send({"liebiao", "demo", kSquare});
  const auto list = watcher->nextOf("liebiao");
  ASSERT_TRUE(list);
  const QStringList entries = (*list)[1].split(QLatin1String(kListSeparator));
  ASSERT_EQ(entries.size(), 4);
  // The count after %%%% is left open, because the server is shared with the other tests.
  EXPECT_TRUE(entries[0].startsWith(kSquare + "%%%%"));
  EXPECT_TRUE(entries[1].startsWith(QStringLiteral("装机交流%%%%")));

  auto member = ChatLink();
  // The watcher connected before this entry, so it cannot miss the count that follows.
  member->send({"login", "demo", "笔记本"});
  const auto peplo = member->nextOf("peplo");
  ASSERT_TRUE(peplo);
  ASSERT_EQ(peplo->size(), 3);
  EXPECT_EQ((*peplo)[1], "demo");
  EXPECT_EQ((*peplo)[2], QStringLiteral("笔记本选购与维修经验交流。"));
  EXPECT_EQ(watcher->nextOf("renshu"), (QStringList{"renshu", "笔记本", "1"}));

  member->send({"login", "demo", "同行报价"});  // moving on empties the first room
  // The room that was left is reported before the one that was entered.
  EXPECT_EQ(watcher->nextOf("renshu"), (QStringList{"renshu", "笔记本", "0"}));
  EXPECT_EQ(watcher->nextOf("renshu"), (QStringList{"renshu", "同行报价", "1"}));

  member->disconnect();
  // Closing the connection counts as leaving the room, without any message from the client.
  EXPECT_EQ(watcher->nextOf("renshu"), (QStringList{"renshu", "同行报价", "0"}));
}

TEST_F(ServerConversationTest, ChatLinesReachEveryMemberOfTheRoomOnly) {
  ASSERT_TRUE(LogIn(server_->serverLinkPort(), "demo", "demo"));
  // Three connections share one user name; membership belongs to the connection, not to the name.
  auto first = Member("装机交流");
  auto second = Member("装机交流");
  auto elsewhere = Member(kSquare);
  // The line opens with "demo (", the name its poster entered with, as the server requires.
  const QString block = "demo (2013年5月30日15时1分)\r\n   有人用过B75吗？";
  first->send({"msbox", "装机交流", block});
  EXPECT_EQ(second->nextOf("msbox"), (QStringList{"msbox", block}));
  EXPECT_EQ(first->nextOf("msbox"), (QStringList{"msbox", block})) << "the poster sees its line";
  // Waits a short while only, since nothing is expected; the other waits end when the message
  // arrives.
  EXPECT_FALSE(elsewhere->nextOf("msbox", 300));

  first->send({"msbox", kSquare, block});  // not a member of that room
  // Sent from a member of the right room but under another name, so only the opening of the text
  // is wrong.
  first->send({"msbox", "装机交流", "someone (2013年5月30日)\r\n   spoofed"});
  // The first refused line would have shown up here, the second one at `second` below.
  EXPECT_FALSE(elsewhere->nextOf("msbox", 300));
  EXPECT_FALSE(second->nextOf("msbox", 300));
}

TEST_F(ServerConversationTest, ChatNamesMustHaveLoggedIn) {
  auto chat = ChatLink();
  chat->send({"login", "never-logged-in", kSquare});
  // A refused entry gets no answer at all, so the test can only wait for one that must not come.
  EXPECT_FALSE(chat->nextOf("peplo", 300));
}

TEST_F(ServerConversationTest, OperatorCommands) {
  ASSERT_TRUE(LogIn(server_->serverLinkPort(), "demo", "demo"));
  auto member = Member("同行报价");
  auto link = ServerLink();
  link->send({"yanzheng", "demo", "demo"});
  // Takes the announcement that comes with the login, so that the next gonggao on this link is the
  // operator's.
  ASSERT_TRUE(link->nextOf("gonggao"));

  // Runs the admin program against the live server and gives its exit status and output.
  auto [status, output] =
      server_->admin("announce", {"text", "今晚八点促销", "/pcdiy/youhui/youhui.php"});
  EXPECT_EQ(status, 0) << output.toStdString();
  const auto announcement = link->nextOf("gonggao");
  ASSERT_TRUE(announcement);
  EXPECT_EQ((*announcement)[1], "text");
  EXPECT_EQ((*announcement)[2], QStringLiteral("今晚八点促销"));
  // The operator gave a path only; the server puts its own web address in front of it.
  EXPECT_EQ((*announcement)[3], server_->webUrl() + "/pcdiy/youhui/youhui.php");

  std::tie(status, output) = server_->admin("room-notice", {"同行报价", "今日报价已更新"});
  EXPECT_EQ(status, 0) << output.toStdString();
  // A room notice uses the same command on the chat link but carries the room and the text instead
  // of a kind and a link.
  EXPECT_EQ(member->nextOf("gonggao"), (QStringList{"gonggao", "同行报价", "今日报价已更新"}));

  std::tie(status, output) = server_->admin("kick", {"demo"});
  EXPECT_EQ(status, 0) << output.toStdString();
  const auto removal = member->nextOf("tfang");
  ASSERT_TRUE(removal);
  EXPECT_GE(removal->size(), 2);

  // An unknown room, an unknown kind of announcement and a name that is in no room. Each must come
  // back as exit status 1, so that a script notices it.
  const QList<std::pair<QString, QStringList>> refused = {
      {"room-notice", {"没有这个房间", "x"}},
      {"announce", {"video", "x", "y"}},
      {"kick", {"nobody-in-a-room"}},
  };
  for (const auto& [command, arguments] : refused) {
    EXPECT_EQ(server_->admin(command, arguments).first, 1) << command.toStdString();
  }
}

TEST_F(ServerConversationTest, GarbageAndBrokenClientsAffectNobodyElse) {
  ASSERT_TRUE(LogIn(server_->serverLinkPort(), "demo", "demo"));
  // These two members measure whether the rest of the server goes on working while the broken
  // clients come and go.
  auto member = Member("装机交流");
  auto other = Member("装机交流");

  auto garbage = ChatLink();
  // Far longer than any message of these tests, without a readable one in it.
  garbage->sendRaw(QByteArray(5000, '\xA5'));
  garbage->sendRaw("aaaa");  // a keep-alive is ignored
  auto halfMessage = ChatLink();
  // Nine bytes of a well-formed message, then the end of the connection: the rest never arrives
  // and the server has to drop the part it holds.
  halfMessage->sendRaw(EncodeMessage({"liebiao", "demo", kSquare}, DataCipher(kCipherKey)).left(9));
  halfMessage->disconnect();
  auto serverGarbage = ServerLink();
  // The other link gets its own garbage, here all zero bytes.
  serverGarbage->sendRaw(QByteArray(3000, '\x00'));
  serverGarbage->disconnect();

  const QString block = "demo (2013年5月30日)\r\n   still here";
  member->send({"msbox", "装机交流", block});
  EXPECT_EQ(other->nextOf("msbox"), (QStringList{"msbox", block}));
  // The garbage did not cost the client its connection, so it can still send a proper request.
  EXPECT_TRUE(garbage->connected());
  garbage->send({"liebiao", "demo", kSquare});
  EXPECT_TRUE(garbage->nextOf("liebiao")) << "a unit after garbage in a later read still counts";
}

// All clients use the same name, so the room has to keep two hundred sessions apart where the name
// alone would give one member.
TEST_F(ServerConversationTest, TwoHundredConcurrentChatClients) {
  ASSERT_TRUE(LogIn(server_->serverLinkPort(), "demo", "demo"));
  constexpr int kClients = 200;
  std::vector<std::unique_ptr<LinkClient>> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(ChatLink());
    // Not waiting for the answer here lets the connections and entries pile up on the server; the
    // answers are collected in the next loop.
    clients.back()->send({"login", "demo", "同行报价"});
  }
  for (auto& client : clients) {
    ASSERT_TRUE(client->connected());
    ASSERT_TRUE(client->nextOf("peplo"));
  }
  const QString block = "demo (2013年5月30日)\r\n   二百人同时在线";
  clients.front()->send({"msbox", "同行报价", block});
  int delivered = 0;
  // Counts instead of stopping at the first gap, so a failure tells how many clients got the line.
  for (auto& client : clients) delivered += client->nextOf("msbox").has_value() ? 1 : 0;
  EXPECT_EQ(delivered, kClients);
}

TEST(WebRequestLog, OneLinePerAnsweredRequestWithItsStatus) {
  EnsureApplication();
  QTemporaryDir folder;
  const QString log = folder.filePath(QStringLiteral("web.log"));
  // Starts its own server, because the log has to be asked for on the command line and must hold
  // no requests of other tests.
  ServerProcess server({QStringLiteral("--web-log"), log});
  ASSERT_TRUE(server.started()) << server.startError().toStdString();
  EXPECT_EQ(HttpGet(server.webUrl(), "/pcdiy/index/index.php").status, 200);
  EXPECT_EQ(HttpGet(server.webUrl(), "/pcdiy/%E6%97%A0.php").status, 404);
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared as a whole, so there is one line per request in the order they were answered, with
  // the path still percent-encoded as it was sent. The server is still running, so the lines must
  // be in the file already.
  EXPECT_EQ(file.readAll(), "GET /pcdiy/index/index.php 200\nGET /pcdiy/%E6%97%A0.php 404\n");
}

TEST(WebRequestLog, AFileThatCannotBeOpenedStopsTheStart) {
  EnsureApplication();
  // The folder does not exist, so the log cannot be created. The server refuses to start instead
  // of running without the log.
  ServerProcess server({QStringLiteral("--web-log"), QStringLiteral("/nonexistent/web.log")});
  EXPECT_FALSE(server.started());
}

TEST_F(ServerConversationTest, WebHostServesWhatTheManifestAnnounces) {
  const HttpAnswer manifest = HttpGet(server_->webUrl(), "/vemtusj.txt");
  ASSERT_EQ(manifest.status, 200);
  // The manifest is GBK text, so the separator has to be turned into GBK bytes before it can be
  // found in the body.
  const QStringList pieces = SplitFields(manifest.body, EncodeGbk(u"#分割#").bytes);
  ASSERT_EQ(pieces.size(), 4) << manifest.body.toStdString();
  EXPECT_EQ(pieces[0], "1305301500") << "no update offered: the client's own build";
  // Addresses in the manifest carry the port of this server, so they are compared with its own web
  // address.
  EXPECT_EQ(pieces[1], server_->webUrl() + "/pcdiy/data/vemtukolvex.mdb");
  EXPECT_EQ(pieces[2], "1306");
  EXPECT_EQ(pieces[3], server_->webUrl() + "/download/Tarvelo.exe");

  const HttpAnswer intro = HttpGet(server_->webUrl(), "/pcdiy/pingtaijieshao.txt");
  EXPECT_EQ(intro.status, 200);
  // The text file is announced as GBK, while the pages below are UTF-8; a client that mixed them
  // up would show garbled Chinese.
  EXPECT_TRUE(intro.contentType.contains("GBK"));
  for (const char* page :
       {"/pcdiy/index/index.php", "/pcdiy/youhui/youhui.php", "/pcdiy/wuliu/wuliu.php"}) {
    const HttpAnswer answer = HttpGet(server_->webUrl(), page);
    EXPECT_EQ(answer.status, 200) << page;
    EXPECT_TRUE(answer.contentType.startsWith("text/html; charset=UTF-8")) << page;
  }
}

TEST_F(ServerConversationTest, PriceDatabaseOpensWithThePasswordAndPointsAtThisHost) {
  const HttpAnswer answer = HttpGet(server_->webUrl(), "/pcdiy/data/vemtukolvex.mdb");
  ASSERT_EQ(answer.status, 200);
  QTemporaryDir folder;
  const QString path = folder.filePath("vemtukolvex.mdb");
  // The connection opens a path, not bytes in memory, so the download is saved first.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(answer.body);
  file.close();

  PriceDbConnection connection;
  // A wrong password is reported as such, which also shows that the file is really protected by
  // one.
  EXPECT_EQ(connection.OpenConnection(path, "wrong").failure, PriceDbOpenFailure::kWrongPassword);
  ASSERT_TRUE(connection.OpenConnection(path, "438260195qbtwx"));
  PriceDbRecordSet records;
  ASSERT_TRUE(records.AttachRecordSet(connection));
  QString text;
  ASSERT_TRUE(records.OpenTable("vemtudat") && records.MoveFirst());
  EXPECT_TRUE(records.ReadText("数据库", text));
  // The same version that the manifest announces, so a client that has just downloaded this file
  // does not find it outdated.
  EXPECT_EQ(text, "1306");
  ASSERT_TRUE(records.OpenTable("显卡表") && records.MoveFirst());
  EXPECT_TRUE(records.ReadText("图片地址", text));
  // Picture addresses were rewritten to the host that serves this file, whose port is known only
  // once it runs.
  EXPECT_TRUE(text.startsWith(server_->webUrl() + "/pcdiy/pic/")) << text.toStdString();
  // Follows the address from the record, so the picture behind it has to exist too.
  EXPECT_EQ(HttpGet(server_->webUrl(), QUrl(text).path()).status, 200);
}

TEST_F(ServerConversationTest, CataloguePicturesAndMissingOnes) {
  const struct {
    const char* path;
    int status;
    // An empty text matches the start of any body, so for the missing pictures only the status
    // counts.
    const char* begins;
  } cases[] = {
      {"/pcdiy/pic/xianka/colorful-igame650-u-1gd5.jpg", 200, "\xFF\xD8"},
      {"/notebook/pic/lenovo-ideapad-y480n-ifi-i5-3210m.jpg", 200, "\xFF\xD8"},
      {"/phone/pic/apple-iphone-5-16g.jpg", 200, "\xFF\xD8"},
      {"/upload/2011/nokia-c5-03.jpg", 404, ""},  // kept missing for the placeholder
      {"/pcdiy/pic/xianka/not-in-the-catalogue.jpg", 404, ""},
  };
  for (const auto& c : cases) {
    const HttpAnswer answer = HttpGet(server_->webUrl(), c.path);
    EXPECT_EQ(answer.status, c.status) << c.path;
    EXPECT_TRUE(answer.body.startsWith(c.begins)) << c.path;
  }
}

TEST_F(ServerConversationTest, PathsOutsideTheServedFoldersAreRefused) {
  // Tries plain dots, percent-encoded dots in both cases, an encoded slash, backslashes and a
  // doubled slash. The last path has no trick in it: the configuration lies in the server's folder
  // and must not be served from there either.
  for (const char* path : {"/../server.json", "/pcdiy/../../server.json", "/%2e%2e/server.json",
                           "/pcdiy/%2E%2E/%2E%2E/server.json", "/..%2fserver.json",
                           "/pcdiy/..\\..\\server.json", "//etc/passwd", "/server.json"}) {
    const HttpAnswer answer = HttpGet(server_->webUrl(), path);
    EXPECT_EQ(answer.status, 404) << path;
    // "levels" is a key of the configuration, so finding it in the body would mean that the file
    // got out, whatever the status says.
    EXPECT_FALSE(answer.body.contains("levels")) << path;
  }
}

// Separate servers: these start and stop their own.

TEST(ServerLifecycleTest, AccountsOutliveARestartAndShutdownIsClean) {
  EnsureApplication();
  QTemporaryDir root;
  // The folder does not exist yet, so the server creates it and its permissions are the server's
  // doing.
  const QString folder = root.filePath("root");
  {
    ServerProcess server({}, folder);
    ASSERT_TRUE(server.started()) << server.startError().toStdString();
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    const QFileDevice::Permissions control = QFile::permissions(folder + "/control.sock");
    // The owner needs both bits: connecting to a Unix socket takes the right to write to it.
    EXPECT_EQ(control & ownerOnly, ownerOnly);
    EXPECT_EQ(control & others, 0) << "the control socket is the owner's only";
    EXPECT_EQ(QFile::permissions(folder) & others, 0);
    LinkClient link(Link::Server, server.serverLinkPort());
    link.send({"zhuce", "留下来", "pw", "1"});
    ASSERT_EQ(link.next(), (QStringList{"zhuce", "yes"}));
    // An exit status of 0 means that the server ended by itself in good order and was not killed.
    EXPECT_EQ(server.stop(), 0);
  }
  QFile accounts(folder + "/accounts.sqlite");
  ASSERT_TRUE(accounts.open(QIODevice::ReadOnly));
  // Read after the stop and from the main file alone, so the new account must have reached it by
  // then.
  const QByteArray stored = accounts.readAll();
  EXPECT_TRUE(stored.contains("$argon2"));
  EXPECT_FALSE(stored.contains("\"pw\""));
  EXPECT_EQ(accounts.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

  // Same folder, new process: the login can only succeed from what was stored there.
  ServerProcess again({}, folder);
  ASSERT_TRUE(again.started()) << again.startError().toStdString();
  EXPECT_TRUE(LogIn(again.serverLinkPort(), "留下来", "pw"));
}

QByteArray Contents(const QString& path) {
  // A file that cannot be opened reads as empty.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as a failure. The file is closed when the function returns.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(ServerLifecycleTest, ClientConfigAndOfferedUpdate) {
  EnsureApplication();
  QTemporaryDir folder;
  const QString program = folder.filePath("Tarvelo.exe");
  // Not a real program; the server only has to sign these bytes and hand them out.
  ASSERT_TRUE(WriteFile(program, "MZ new build"));
  const QString config = folder.filePath("client.ini");
  const QString root = folder.filePath("root");

  ServerProcess server(
      {"--offer-update", program, "--offer-build", "1305301600", "--client-config", config}, root);
  ASSERT_TRUE(server.started()) << server.startError().toStdString();

  QSettings settings(config, QSettings::IniFormat);
  EXPECT_EQ(settings.value("server/Host").toString(), "127.0.0.1");
  EXPECT_EQ(settings.value("server/ServerLinkPort").toUInt(), server.serverLinkPort());
  EXPECT_EQ(settings.value("server/ChatLinkPort").toUInt(), server.chatLinkPort());
  EXPECT_EQ(settings.value("server/WebHost").toString(), server.webUrl());
  // The settings hold only the port, so the address is put together again to compare it with the
  // web host.
  EXPECT_EQ(
      QStringLiteral("http://127.0.0.1:%1").arg(settings.value("server/PicturePort").toUInt()),
      server.webUrl())
      << "announcement pictures come from the web host";
  EXPECT_EQ(settings.value("security/CipherKey").toString(), kCipherKey);
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther;
  EXPECT_EQ(QFile::permissions(config) & others, 0) << "it holds the shared secrets";

  const HttpAnswer manifest = HttpGet(server.webUrl(), "/vemtusj.txt");
  // The # that begins the separator is part of the check, so a longer build number with the same
  // start would not pass.
  EXPECT_TRUE(manifest.body.startsWith("1305301600#")) << manifest.body.toStdString();

  // The unsigned build is served signed with the root's key, which the client settings trust.
  const QString publicKey = settings.value("security/UpdatePublicKey").toString();
  ASSERT_TRUE(PublicKeyFromHex(publicKey)) << publicKey.toStdString();
  const QString served = folder.filePath("served");
  // The signature check reads a file, so the served program is saved first.
  ASSERT_TRUE(WriteFile(served, HttpGet(server.webUrl(), "/download/Tarvelo.exe").body));
  EXPECT_EQ(VerifyProgramSignature(served, QStringView(publicKey)), SignatureCheck::Authentic);
  // The signature is added behind the program, whose own bytes stay at the front.
  EXPECT_TRUE(Contents(served).startsWith("MZ new build"));
  EXPECT_EQ(Contents(program), "MZ new build") << "the operator's file stays as it is";
  EXPECT_EQ(QFile::permissions(root + "/update.key") & others, 0);
  // The first server has to end here, because a root takes only one server at a time.
  EXPECT_EQ(server.stop(), 0);

  // A build signed already, with another key, is served as it is; the root keeps its key.
  ASSERT_EQ(AppendProgramSignature(program, MakeSigningKeyPair().secretKey), QString());
  // No build number is given this time; only the program and its signature matter.
  ServerProcess again({"--offer-update", program, "--client-config", config}, root);
  ASSERT_TRUE(again.started()) << again.startError().toStdString();
  // Equal byte for byte, so no second signature was added to the one already there.
  EXPECT_EQ(HttpGet(again.webUrl(), "/download/Tarvelo.exe").body, Contents(program));
  // Reads the file again, since the second server has written it after these settings were loaded.
  settings.sync();
  // The same root gives the same key, so clients set up earlier go on trusting its updates.
  EXPECT_EQ(settings.value("security/UpdatePublicKey").toString(), publicKey);
}

TEST(ServerLifecycleTest, RefusesASecondServerOnTheSameRootAndABadBind) {
  EnsureApplication();
  ServerProcess first;
  ASSERT_TRUE(first.started()) << first.startError().toStdString();
  // The first server is still running, so its root is in use.
  ServerProcess second({}, first.root());
  EXPECT_FALSE(second.started());
  // The reason is checked too, since a start that failed for something else would prove nothing
  // here.
  EXPECT_TRUE(second.startError().contains("another server")) << second.startError().toStdString();
  ServerProcess badBind({"--bind", "not-an-address"});
  EXPECT_FALSE(badBind.started());
}

}  // namespace
}  // namespace tarvelo::admin::server::testing
