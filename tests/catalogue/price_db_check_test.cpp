/*
 * Runs PriceDbCheck against a local HTTP server and a price database in a temporary folder. A test
 * places a local copy or none, hands the check a manifest with an address and a latest version,
 * and pumps events until finished arrives. RecordingHost keeps the order of calls to the main
 * window, which is compared as a whole with the expected list. The file on disk, the request
 * count, the message boxes and the version reported afterwards complete the picture. Server
 * handlers run on other threads, while the host's calls must arrive on the UI thread.
 */
#include "catalogue/price_db_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>
#include <variant>

#include "../platform/loopback_http_server.h"
#include "../platform/pump_events.h"
#include "../update/recording_presenter.h"
#include "catalogue/price_db_host.h"
#include "catalogue/price_db_status_text.h"
#include "jet/writer/jet_writer.h"

namespace tarvelo {
namespace {

constexpr char kPassword[] = "check-pw";
// Long enough for a conversion on a loaded machine; only a hang runs into it.
constexpr int kPatienceMs = 60000;

// Records what the check asks of the main window, in order, and whether any call came from a
// thread other than the UI thread.
class RecordingHost : public PriceDbHost {
 public:
  void setStatusText(const QString& text) override { record("status:" + text); }
  void setCatalogueTabsEnabled(bool enabled) override {
    record(enabled ? "tabs enabled" : "tabs disabled");
  }
  void showProgressBar(bool shown) override { record(shown ? "bar shown" : "bar hidden"); }
  // Kept apart from calls because the number of progress reports depends on how the data arrives;
  // mixed in, they would make the exact comparison of calls impossible.
  void displayDownloadProgress(qint64 total, qint64 receivedThisCall) override {
    checkThread();
    totals.append(total);
    received.append(receivedThisCall);
  }

  QStringList calls;
  QList<qint64> totals;
  QList<qint64> received;
  bool offUiThread = false;

 private:
  void record(const QString& call) {
    checkThread();
    calls.append(call);
  }
  void checkThread() {
    // Once set, the flag stays set until the host is replaced, so a single stray call is enough to
    // fail the test.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) offUiThread = true;
  }
};

// A price database whose version table holds `version` (Null for nothing).
QByteArray PriceDbFile(std::optional<QString> version, const QString& password = kPassword) {
  // One table with one column and one row; an empty optional becomes a Null cell, not an empty
  // text.
  const jet::JetTextTable table{
      QStringLiteral("vemtudat"), {{QStringLiteral("数据库")}}, {{version}}};
  auto file = jet::WriteJetDatabase({table}, password, QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
  // ASSERT cannot be used in a function that returns a value, so a failure is recorded here and an
  // empty file handed back.
  EXPECT_TRUE(std::holds_alternative<QByteArray>(file));
  return std::holds_alternative<QByteArray>(file) ? std::get<QByteArray>(file) : QByteArray();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A file that is missing or cannot be opened reads as empty, so callers that care about the
  // difference also test for existence.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kOlder = QString::fromUtf8(kPriceDbOlderNotice);
const QString kMissing = QString::fromUtf8(kPriceDbMissingNotice);
// Builds the expected line with the product's own formatter, so these tests depend on the version
// shown and not on the wording around it.
QString VersionLine(const char* version) {
  return "status:" + PriceDbVersionLine(QString::fromUtf8(version));
}

class PriceDbCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The routes are set up before the server starts, since requests are served from another
    // thread from then on.
    serve("/1306.mdb", newCopy_);
    // What a web host sends for a file it does not have, or when it fails.
    server_.get("/error-page", [this](const httplib::Request&, httplib::Response& response) {
      ++requests_;
      response.status = 404;
      response.set_content("<html><body>404 Not Found</body></html>", "text/html");
    });
    server_.get("/server-error", [this](const httplib::Request&, httplib::Response& response) {
      ++requests_;
      response.status = 500;
      // The body is a perfectly good copy, so the status alone tells the check to reject it.
      response.set_content(newCopy_.toStdString(), "application/octet-stream");
    });
    // A page in place of the file, with a status that says all is well.
    serve("/page.mdb", "<html><body>Please log in</body></html>");
    // An Access file cut short: a price database, if an unreadable one.
    serve("/cut.mdb", newCopy_.first(newCopy_.size() / 2 + 100));
    // Announces the new copy's length and drops the connection half-way.
    server_.get("/dropped", [this](const httplib::Request&, httplib::Response& response) {
      ++requests_;
      const std::string body = newCopy_.toStdString();
      response.set_content_provider(body.size(), "application/octet-stream",
                                    [body](size_t offset, size_t, httplib::DataSink& sink) {
                                      // The first call sends half the body from offset 0. The next
                                      // one starts at that half and returns false, which ends the
                                      // connection short of the announced length.
                                      if (offset >= body.size() / 2) return false;
                                      sink.write(body.data() + offset, body.size() / 2 - offset);
                                      return true;
                                    });
    });
    // Sends a piece now and then, for ever: a download that is still running.
    server_.get("/endless", [this](const httplib::Request&, httplib::Response& response) {
      ++requests_;
      // Announces 1 GiB and sends 10 KiB every 20 ms or so, about 35 minutes in total, far longer
      // than a test runs. Returning the result of write ends the response once the client is gone.
      response.set_content_provider(size_t{1} << 30, "application/octet-stream",
                                    [](size_t, size_t, httplib::DataSink& sink) {
                                      QThread::msleep(20);
                                      const std::string piece(10240, 'x');
                                      return sink.write(piece.data(), piece.size());
                                    });
    });
    server_.start();
  }

  void serve(const char* path, const QByteArray& body) {
    // The body is captured by value because the handler runs long after the caller's temporary has
    // been destroyed.
    server_.get(path, [this, body](const httplib::Request&, httplib::Response& response) {
      ++requests_;
      response.set_content(body.toStdString(), "application/octet-stream");
    });
  }

  // The file is closed, and so flushed, when the function returns. A failed ASSERT leaves this
  // helper but not the test that called it.
  void placeLocalCopy(const QByteArray& bytes) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  std::unique_ptr<PriceDbCheck> makeCheck() {
    auto check =
        std::make_unique<PriceDbCheck>(host_, boxes_, PriceDbCheckSetup{path_, kPassword, {}});
    // Counts the signals instead of setting a flag, so a second one would show.
    QObject::connect(check.get(), &PriceDbCheck::finished, [this] { ++finished_; });
    return check;
  }

  // Runs a whole check against a manifest naming `dbPath` on the server and `latest`.
  void runCheck(PriceDbCheck& check, const char* dbPath, const char* latest) {
    UpdateManifest manifest;
    // A null path leaves the address empty, which stands for a manifest that could not be read.
    if (dbPath) manifest.dbUrl = server_.url(dbPath);
    manifest.latestDbVersion = QString::fromUtf8(latest);
    check.CheckPriceDb(manifest);
    // Waits for the first signal since finished_ was last zero. A test that runs several checks
    // must reset it before each, or this returns at once.
    ASSERT_TRUE(PumpEventsUntil([this] { return finished_ > 0; }, kPatienceMs));
  }

  // Files beside the local copy that a download left behind.
  QStringList leftOverDownloads() const {
    return QDir(dir_.path()).entryList({"*.download"}, QDir::Files);
  }

  const QByteArray newCopy_ = PriceDbFile(QStringLiteral("1306"));
  // The folder is declared before the path because members are initialised in that order and the
  // path is built from it.
  QTemporaryDir dir_;
  const QString path_ = dir_.filePath("vemtukolvex.mdb");
  LoopbackHttpServer server_;
  // Atomic because the server's threads count while the test thread reads.
  std::atomic<int> requests_{0};
  // The check reports to these two objects while it runs, so it must be destroyed before them; the
  // tests hold it in a local pointer, which goes first.
  RecordingHost host_;
  RecordingPresenter boxes_;
  int finished_ = 0;
};

TEST_F(PriceDbCheckTest, FollowsTheVersionRuleAndReplacesTheCopyWhenItMust) {
  // What a completed download adds between the notice and the version line. The tabs come back
  // before the bar goes.
  const QStringList download = {"bar shown", "tabs enabled", "bar hidden"};
  struct Case {
    const char* name;
    std::optional<QByteArray> local;  // nothing: no file
    const char* dbPath;               // nothing: the manifest could not be read
    const char* latest;
    QStringList calls;
    const char* version;  // PriceDbVersion afterwards
    int boxes;            // failed opens of the version table
  };
  // A copy is replaced when its version is lower than the latest, as with 1305.5 against 1306, or
  // when no version can be read from it. 1305 against 1305 and 1307 against 1306 leave it alone,
  // and so does a manifest without a version.
  const Case cases[] = {
      {"equal",
       PriceDbFile("1305"),
       "/1306.mdb",
       "1305",
       {VersionLine("1305"), "tabs enabled"},
       "1305",
       0},
      {"newer local",
       PriceDbFile("1307"),
       "/1306.mdb",
       "1306",
       {VersionLine("1307"), "tabs enabled"},
       "1307",
       0},
      {"older", PriceDbFile("1305.5"), "/1306.mdb", "1306",
       QStringList{"status:" + kOlder, "tabs disabled"} + download +
           QStringList{VersionLine("1306")},
       "1306", 0},
      {"no file", std::nullopt, "/1306.mdb", "1306",
       QStringList{"status:" + kMissing, "tabs disabled"} + download +
           QStringList{VersionLine("1306")},
       "1306", 0},
      {"empty version cell", PriceDbFile(std::nullopt), "/1306.mdb", "1306",
       QStringList{"status:" + kMissing, "tabs disabled"} + download +
           QStringList{VersionLine("1306")},
       "1306", 0},
      // The next three cannot be read: the version table's open fails and says so.
      {"wrong password", PriceDbFile("1306", "other"), "/1306.mdb", "1306",
       QStringList{"status:" + kMissing, "tabs disabled"} + download +
           QStringList{VersionLine("1306")},
       "1306", 1},
      {"not a database", QByteArray(8192, 'z'), "/1306.mdb", "1306",
       QStringList{"status:" + kMissing, "tabs disabled"} + download +
           QStringList{VersionLine("1306")},
       "1306", 1},
      {"empty manifest, file present",
       PriceDbFile("1305"),
       nullptr,
       "",
       {VersionLine("1305"), "tabs enabled"},
       "1305",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left a downloaded copy, which would otherwise count as this case's
    // local one.
    QFile::remove(path_);
    if (c.local) placeLocalCopy(*c.local);
    // Assigns into the same object, so the lists and the thread flag start afresh.
    host_ = RecordingHost();
    finished_ = 0;
    // The server and the presenter live through the whole loop, so their counts are compared as
    // differences.
    const int requestsBefore = requests_;
    const qsizetype boxesBefore = boxes_.shown().size();
    auto check = makeCheck();
    runCheck(*check, c.dbPath, c.latest);

    EXPECT_EQ(host_.calls, c.calls);
    EXPECT_FALSE(host_.offUiThread);
    EXPECT_EQ(check->PriceDbVersion(), QString::fromUtf8(c.version));
    EXPECT_EQ(boxes_.shown().size() - boxesBefore, c.boxes);
    // Taken from the expected calls, so the table needs no column of its own for it.
    const bool downloaded = c.calls.contains("bar shown");
    EXPECT_EQ(requests_ - requestsBefore, downloaded ? 1 : 0);
    if (downloaded) {
      EXPECT_EQ(ReadAll(path_), newCopy_);
      ASSERT_FALSE(host_.received.isEmpty());
      // The last report has to name the full length, however many reports came before it.
      EXPECT_EQ(host_.received.last(), newCopy_.size());
      EXPECT_EQ(host_.totals.last(), newCopy_.size());
    } else {
      EXPECT_EQ(ReadAll(path_), c.local.value_or(QByteArray()));
    }
    EXPECT_TRUE(leftOverDownloads().isEmpty());
    // The shared record set reads the copy the version came from.
    ASSERT_TRUE(check->connection().isOpen());
    // Opening the table once more shows that the record set works on the connection now open and
    // not on one from before the replacement.
    EXPECT_TRUE(check->recordSet().OpenTable("vemtudat"));
  }
}

TEST_F(PriceDbCheckTest, AFailedDownloadKeepsTheNoticeAndTheItemsDisabled) {
  struct Case {
    const char* name;
    std::optional<QByteArray> local;
    const char* dbPath;
    const char* latest;
    QString notice;
  };
  const QByteArray goodCopy = PriceDbFile("1305");
  const Case cases[] = {
      {"empty manifest, no file", std::nullopt, nullptr, "", kMissing},
      {"dropped midway, no file", std::nullopt, "/dropped", "1306", kMissing},
      {"error page, no file", std::nullopt, "/error-page", "1306", kMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path_);
    if (c.local) placeLocalCopy(*c.local);
    host_ = RecordingHost();
    finished_ = 0;
    auto check = makeCheck();
    runCheck(*check, c.dbPath, c.latest);

    // The list stops at the bar: with no copy to fall back on, the tabs stay disabled and the bar
    // is not hidden. This holds even for the empty manifest, which has no address to fetch from.
    EXPECT_EQ(host_.calls, QStringList({"status:" + c.notice, "tabs disabled", "bar shown"}));
    EXPECT_FALSE(host_.offUiThread);
    // The copy that was there stays whole; no part of the failed download takes its place.
    EXPECT_EQ(QFile::exists(path_), c.local.has_value());
    if (c.local) {
      EXPECT_EQ(ReadAll(path_), *c.local);
    }
    // The dropped transfer delivered half a file, which must not stay beside the database.
    EXPECT_TRUE(leftOverDownloads().isEmpty());
    EXPECT_FALSE(check->connection().isOpen());
  }
}

// A customer keeps yesterday's prices when today's download fails: the copy stays whole and
// serves on, and the catalogue opens again.
TEST_F(PriceDbCheckTest, AFailedDownloadOverAGoodCopyKeepsServingIt) {
  const QByteArray goodCopy = PriceDbFile("1305");
  // Failures of different kinds: a connection cut half-way, error statuses with a page or with a
  // good file as body, a page sent with a success status, and a path the server does not know.
  const char* const failures[] = {"/dropped", "/error-page", "/server-error", "/page.mdb",
                                  "/no-such-path"};
  for (const char* dbPath : failures) {
    SCOPED_TRACE(dbPath);
    // Written anew in each round, so that damage done in one cannot spread to the next.
    placeLocalCopy(goodCopy);
    host_ = RecordingHost();
    finished_ = 0;
    auto check = makeCheck();
    runCheck(*check, dbPath, "1306");

    // Up to the bar this matches a failure without a copy. Then the old copy is opened again,
    // which brings back the tabs, hides the bar and shows 1305, not the 1306 that was asked for.
    EXPECT_EQ(host_.calls, QStringList({"status:" + kOlder, "tabs disabled", "bar shown",
                                        "tabs enabled", "bar hidden", VersionLine("1305")}));
    EXPECT_FALSE(host_.offUiThread);
    EXPECT_EQ(ReadAll(path_), goodCopy);
    EXPECT_TRUE(leftOverDownloads().isEmpty());
    EXPECT_EQ(check->PriceDbVersion(), QStringLiteral("1305"));
    EXPECT_TRUE(check->connection().isOpen());
    // The presenter is not reset between rounds, so this also covers the rounds before: a failed
    // download shows no box.
    EXPECT_TRUE(boxes_.shown().isEmpty());
  }
}

TEST_F(PriceDbCheckTest, ADamagedDownloadEndsWithAnEmptyVersion) {
  auto check = makeCheck();
  runCheck(*check, "/cut.mdb", "1306");
  // The cut file counts as a finished download and takes its place on disk, so the tabs and the
  // bar follow the path of success; its version then cannot be read and the line stays empty.
  EXPECT_EQ(host_.calls, QStringList({"status:" + kMissing, "tabs disabled", "bar shown",
                                      "tabs enabled", "bar hidden", VersionLine("")}));
  EXPECT_EQ(check->PriceDbVersion(), QString());
  EXPECT_FALSE(check->connection().isOpen());
  EXPECT_EQ(boxes_.shown().size(), 1);  // the version table's failed open
  // The next run finds it unreadable and downloads again.
  EXPECT_TRUE(QFile::exists(path_));
}

TEST_F(PriceDbCheckTest, ChecksOncePerRun) {
  placeLocalCopy(PriceDbFile("1305"));
  auto check = makeCheck();
  runCheck(*check, "/1306.mdb", "1306");
  const QStringList first = host_.calls;
  // Names 1307, newer than the copy just fetched, so a second check would have a reason to
  // download.
  check->CheckPriceDb({"1", server_.url("/1306.mdb"), "1307", ""});
  // Gives work queued by the second call a chance to run before the counts are compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(host_.calls, first);
  EXPECT_EQ(requests_, 1);
  EXPECT_EQ(finished_, 1);
}

TEST_F(PriceDbCheckTest, DestroyingItStopsARunningDownloadAndKeepsTheCopy) {
  const QByteArray goodCopy = PriceDbFile("1305");
  placeLocalCopy(goodCopy);
  auto check = makeCheck();
  UpdateManifest manifest;
  manifest.dbUrl = server_.url("/endless");
  manifest.latestDbVersion = QStringLiteral("1306");
  check->CheckPriceDb(manifest);
  // A first progress report proves that the transfer is under way; destroying the check earlier
  // might test nothing but its start.
  ASSERT_TRUE(PumpEventsUntil([this] { return !host_.received.isEmpty(); }, kPatienceMs));
  const QStringList before = host_.calls;

  check.reset();
  // Calls still queued for the host would be delivered here.
  QCoreApplication::processEvents();
  EXPECT_EQ(host_.calls, before) << "nothing reaches the host after the check is gone";
  EXPECT_EQ(finished_, 0);
  // The download was writing beside the copy, so stopping it must leave the old bytes untouched
  // and take the partial file away.
  EXPECT_EQ(ReadAll(path_), goodCopy);
  EXPECT_TRUE(leftOverDownloads().isEmpty());
}

}  // namespace
}  // namespace tarvelo
