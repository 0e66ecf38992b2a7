/*
 * Runs the update worker against a loopback server and checks its effect on the program folder and
 * the main window. SetUp serves a signed build, an altered one and an unsigned one. update() takes
 * one UpdateWorker through a whole run on the test's thread and keeps the signals it emitted in
 * calls_ and positions_. The launcher given to the worker only records the folder, so no swap is
 * really started. The tests then compare the outcome, the signals, the files left behind and the
 * recorded starts.
 */
#include "update/update_worker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <optional>

#include "../platform/loopback_http_server.h"
#include "recording_presenter.h"
#include "update/swap_script.h"
#include "update/update_signature.h"

namespace tarvelo {
namespace {

// Records what the worker asks of the main window, in order.
struct RecordingWindow {
  // The lambdas are connected without a receiver object, so they run directly inside each emit and
  // write through this. The window therefore has to stay alive and in place while the worker runs.
  explicit RecordingWindow(UpdateWorker& worker) {
    // Builds a slot that appends a fixed name. Signals without arguments thus share one list with
    // the status texts, and a test can compare their order.
    const auto record = [this](const QString& call) {
      return [this, call] { calls.append(call); };
    };
    QObject::connect(&worker, &UpdateWorker::disableAccountLabels, record("disableAccountLabels"));
    QObject::connect(&worker, &UpdateWorker::showProgressBar, record("showProgressBar"));
    QObject::connect(&worker, &UpdateWorker::setProgressPosition,
                     [this](int position) { positions.append(position); });
    QObject::connect(&worker, &UpdateWorker::switchOffControlButtons,
                     record("switchOffControlButtons"));
    QObject::connect(&worker, &UpdateWorker::setStatusText,
                     [this](const QString& text) { calls.append("status:" + text); });
    QObject::connect(&worker, &UpdateWorker::closeWindow, record("close"));
  }

  QStringList calls;
  QList<int> positions;
};

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UpdateWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A signed build (25000 program bytes), the same build altered, and one never signed.
    const QString path = QDir(buildDir_.path()).filePath("build");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(25000, 'n'));
    // Closed before signing, so that all 25000 bytes are on disk when AppendProgramSignature opens
    // the file by its path.
    file.close();
    ASSERT_EQ(AppendProgramSignature(path, keys_.secretKey), QString());
    signed_ = ReadFile(path);
    tampered_ = signed_;
    // Byte 100 was 'n' and belongs to the program part. The trailer stays whole, so this build can
    // only be rejected for its content.
    tampered_[100] = 'x';

    serve("/signed", signed_);
    serve("/tampered", tampered_);
    serve("/unsigned", QByteArray(25000, 'n'));
    server_.start();

    QFile running(folder_.filePath(runningName_));
    ASSERT_TRUE(running.open(QIODevice::WriteOnly));
    running.write("running build");
    running.close();
    running.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                           QFile::ReadGroup | QFile::ExeGroup);
  }

  void serve(const char* path, const QByteArray& body) {
    // The body is captured by value because the handler runs on a later request, after serve() has
    // returned.
    server_.get(path, [body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body.toStdString(), "application/octet-stream");
    });
  }

  // Runs a whole update on this thread; `prepare` may connect more to the worker first.
  UpdateWorker::Outcome update(const QString& url, const QString& publicKeyHex,
                               const std::function<void(UpdateWorker&)>& prepare = {}) {
    UpdateWorker worker({url, folder_.path(), runningName_, publicKeyHex}, boxes_,
                        [this](const QString& folder) {
                          startedIn_.append(folder);
                          return true;
                        });
    RecordingWindow window(worker);
    // Connected after the window's slots, and Qt calls slots in the order of connection: a signal
    // at which prepare cancels has already been recorded.
    if (prepare) prepare(worker);
    std::optional<UpdateWorker::Outcome> outcome;
    QObject::connect(&worker, &UpdateWorker::finished,
                     [&outcome](UpdateWorker::Outcome o) { outcome = o; });
    // run() returns only when the update is over and finished has been emitted, so no event loop
    // is needed here.
    worker.run();
    // These two are replaced by each update, while startedIn_ and boxes_ keep growing through a
    // whole test.
    calls_ = window.calls;
    positions_ = window.positions;
    EXPECT_TRUE(outcome.has_value());
    // Without a finished signal the expectation above has already failed the test; the value only
    // gives the caller something to compare.
    return outcome.value_or(UpdateWorker::Outcome::DownloadFailed);
  }

  QString download() const { return folder_.filePath(kUpdateDownloadName); }

  QTemporaryDir dir_;
  QTemporaryDir buildDir_;
  // Initialized from dir_, so it must stay declared after it.
  const QDir folder_{dir_.path()};
  const QString runningName_ = QStringLiteral("my program.exe");
  const KeyPair keys_ = MakeSigningKeyPair();
  QByteArray signed_;
  QByteArray tampered_;
  LoopbackHttpServer server_;
  QStringList calls_;  // what the last update asked of the window
  QList<int> positions_;
  RecordingPresenter boxes_;
  QStringList startedIn_;
};

TEST_F(UpdateWorkerTest, AnAuthenticBuildIsHandedToTheSwapScript) {
  ASSERT_EQ(update(server_.url("/signed"), ToHex(keys_.publicKey)),
            UpdateWorker::Outcome::Swapping);
  EXPECT_EQ(calls_,
            QStringList({"disableAccountLabels", "showProgressBar", "switchOffControlButtons",
                         "status:" + QString::fromUtf8(kSwappingStatusText), "close"}));
  // The size includes the trailer. The download arrives in pieces of 10240 bytes, so progress is
  // reported at 10240, 20480 and the full size. For 25000 bytes that would be 4096, 8192 and
  // 10000; the trailer makes the first two smaller.
  const qint64 size = signed_.size();
  EXPECT_EQ(positions_, QList<int>({static_cast<int>(10240 * 10000 / size),
                                    static_cast<int>(20480 * 10000 / size), 10000}));
  EXPECT_EQ(startedIn_, QStringList{folder_.path()});
  EXPECT_EQ(ReadFile(folder_.filePath(kSwapScriptName)), SwapScriptText(runningName_));
  EXPECT_EQ(ReadFile(download()), signed_);
  EXPECT_TRUE(QFile::permissions(download()) & QFile::ExeOwner) << "the new build must run";
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(UpdateWorkerTest, ABuildThatIsNotAuthenticIsDeletedAndNothingIsSwapped) {
  const QString key = ToHex(keys_.publicKey);
  struct Case {
    const char* name;
    const char* path;
    QString publicKey;
  };
  // The missing page counts as a finished download whose content fails the signature check, hence
  // NotAuthentic and not DownloadFailed.
  const Case cases[] = {
      {"tampered", "/tampered", key},
      {"unsigned", "/unsigned", key},
      {"not found: the error page is no build", "/nothing-here", key},
      {"signed, but no key configured", "/signed", QString()},
      {"signed with another key", "/signed", ToHex(MakeSigningKeyPair().publicKey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(update(server_.url(c.path), c.publicKey), UpdateWorker::Outcome::NotAuthentic);
    EXPECT_FALSE(QFile::exists(download()));
    EXPECT_FALSE(folder_.exists(kSwapScriptName));
    // The list is never cleared between cases, so this covers the earlier ones as well.
    EXPECT_TRUE(startedIn_.isEmpty());
    // The downloading look stays until the program is restarted.
    EXPECT_EQ(calls_,
              QStringList({"disableAccountLabels", "showProgressBar", "switchOffControlButtons"}));
  }
}

TEST_F(UpdateWorkerTest, AFailedDownloadNeverSwapsInAnEarlierDownload) {
  QFile earlier(download());
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  // Its signature would pass the check, so only removing the old file keeps it from being swapped
  // in when the new download fails.
  earlier.write(signed_);  // even an authentic one
  earlier.close();
  // Listening for a moment gets a port number from the system; after close() nothing listens
  // there, and connecting fails.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString unreachable = QStringLiteral("http://127.0.0.1:%1/signed").arg(closed.serverPort());
  closed.close();

  for (const QString& url : {unreachable, QString()}) {
    SCOPED_TRACE(url.toStdString());
    EXPECT_EQ(update(url, ToHex(keys_.publicKey)), UpdateWorker::Outcome::DownloadFailed);
    EXPECT_FALSE(QFile::exists(download()));
    EXPECT_TRUE(startedIn_.isEmpty());
    EXPECT_EQ(calls_,
              QStringList({"disableAccountLabels", "showProgressBar", "switchOffControlButtons"}));
  }
  EXPECT_TRUE(boxes_.shown().isEmpty()) << "a failed update shows nothing";
}

TEST_F(UpdateWorkerTest, TheProgramClosesEvenWhenTheScriptCannotBeWritten) {
  // Opening a path for writing fails when it is a folder, and that holds for root too, which a
  // read-only permission would not.
  ASSERT_TRUE(folder_.mkdir(kSwapScriptName));  // a folder in the script's place
  EXPECT_EQ(update(server_.url("/signed"), ToHex(keys_.publicKey)),
            UpdateWorker::Outcome::Swapping);
  // With no script written there is nothing to start, yet the outcome is still Swapping and the
  // window is still told to close.
  EXPECT_TRUE(startedIn_.isEmpty());
  ASSERT_FALSE(calls_.isEmpty());
  EXPECT_EQ(calls_.last(), "close");
}

TEST_F(UpdateWorkerTest, ACancelledUpdateDeletesTheDownloadAndSwapsNothing) {
  struct Case {
    const char* name;
    // The signal at which to cancel; null means the first progress report.
    void (UpdateWorker::*signal)();
    QStringList calls;
  };
  const Case cases[] = {
      // The build is three pieces long: the download stops after the first.
      {"during the download", nullptr, {"disableAccountLabels", "showProgressBar"}},
      {"after the download, before the swap",
       &UpdateWorker::switchOffControlButtons,
       {"disableAccountLabels", "showProgressBar", "switchOffControlButtons"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int pieces = 0;
    const auto cancelAt = [&](UpdateWorker& worker) {
      if (c.signal) {
        // cancel() is called from inside the emit, while run() is still on the stack, so the
        // worker has to notice it once the slot returns.
        QObject::connect(&worker, c.signal, [&worker] { worker.cancel(); });
      } else {
        QObject::connect(&worker, &UpdateWorker::setProgressPosition, [&worker, &pieces] {
          ++pieces;
          worker.cancel();
        });
      }
    };
    EXPECT_EQ(update(server_.url("/signed"), ToHex(keys_.publicKey), cancelAt),
              UpdateWorker::Outcome::Cancelled);
    EXPECT_EQ(calls_, c.calls);
    if (!c.signal) {
      // A second progress report would mean that the download went on after the cancel.
      EXPECT_EQ(pieces, 1);
    }
    EXPECT_FALSE(QFile::exists(download()));
    EXPECT_FALSE(folder_.exists(kSwapScriptName));
    EXPECT_TRUE(startedIn_.isEmpty());
  }
}

}  // namespace
}  // namespace tarvelo
