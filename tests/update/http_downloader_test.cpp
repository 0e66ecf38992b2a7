/*
 * Runs HttpDownloader against servers on the loopback address and checks the file it leaves, its
 * progress callbacks, its error text and the request it sent. The fixture registers one route for
 * each kind of answer, and its download() sends the result to target_ and error_, which a test
 * then reads. Answers the HTTP library would not give by itself, such as interim responses, come
 * from a raw one-shot server, and the CONNECT case from a proxy. Bodies follow a fixed pattern, so
 * lost, repeated or misplaced bytes show up in a plain comparison.
 */
#include "update/http_downloader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QNetworkCookie>
#include <QTcpServer>
#include <QTemporaryDir>

#include "../platform/loopback_http_server.h"
#include "connect_proxy.h"
#include "one_shot_raw_server.h"
#include "recording_presenter.h"

namespace tarvelo {
namespace {

// The arguments of one callback. received counts from the start of the file and thisCall only what
// this download brought, so they differ only when resuming.
struct Progress {
  qint64 total, received, elapsed, thisCall;
};

// Each byte depends on its offset alone, so a shorter body is a prefix of a longer one. Offset
// 4000 holds 'w' (4000 % 26 = 22), so a resumed file that wrongly began again with 'a' there would
// not match.
std::string Body(size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
  return body;
}

// A file that cannot be opened reads as empty, so tests that care whether the file exists ask
// QFile::exists instead.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class HttpDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.get("/file/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(Body(std::stoul(request.matches[1])), "application/octet-stream");
    });
    // Chunked transfer: the server announces no length.
    server_.get("/unsized/(\\d+)",
                [](const httplib::Request& request, httplib::Response& response) {
                  const size_t size = std::stoul(request.matches[1]);
                  response.set_chunked_content_provider(
                      "application/octet-stream", [size](size_t offset, httplib::DataSink& sink) {
                        // The library calls this again with a growing offset: 25000 bytes go out
                        // as 7000, 7000, 7000 and 4000. At offset 25000 substr still accepts the
                        // position and gives an empty piece, which ends the body.
                        const std::string piece = Body(size).substr(offset, 7000);
                        if (piece.empty()) {
                          sink.done();
                        } else {
                          sink.write(piece.data(), piece.size());
                        }
                        return true;
                      });
                });
    // Announces 30000 bytes and drops the connection after 15000.
    server_.get("/dropped", [](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(30000, "application/octet-stream",
                                    [](size_t offset, size_t, httplib::DataSink& sink) {
                                      // The first call writes 15000 bytes; the second starts at
                                      // 15000 and returns false, which makes the library give up
                                      // the response short of the announced length.
                                      if (offset >= 15000) return false;
                                      const std::string body = Body(30000);
                                      sink.write(body.data() + offset, 15000 - offset);
                                      return true;
                                    });
    });
    // Chunked, for ever: a server that never ends its body.
    server_.get("/endless", [](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/octet-stream",
                                            [](size_t, httplib::DataSink& sink) {
                                              const std::string piece(7000, 'x');
                                              // Passing on the result of write ends the loop once
                                              // the client has gone; otherwise the server would
                                              // keep producing.
                                              return sink.write(piece.data(), piece.size());
                                            });
    });
    server_.get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("not here", "text/plain");
    });
    server_.get("/moved", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/file/100");
    });
    server_.get("/moved/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect("/file/" + request.matches[1].str());
    });
    server_.start();
  }

  // error_ is not cleared here, so a test that downloads more than once and compares it must clear
  // it itself.
  bool download(const QString& url, QList<Progress>* progress = nullptr, DownloadResume resume = {},
                const std::atomic<int>* cancel = nullptr) {
    return downloader_.DownloadToFile(
        url, target_,
        [progress](qint64 total, qint64 received, qint64 elapsed, qint64 thisCall) {
          if (progress) progress->append({total, received, elapsed, thisCall});
        },
        resume, cancel, &error_);
  }

  LoopbackHttpServer server_;
  // Declaration order matters: target_ is built from dir_, and downloader_ from boxes_, so each
  // must come after the member it uses.
  QTemporaryDir dir_;
  const QString target_ = dir_.filePath("download.dat");
  RecordingPresenter boxes_;
  HttpDownloader downloader_{boxes_};
  QString error_;
};

TEST_F(HttpDownloaderTest, StreamsTheBodyInPiecesWithOneCallbackEach) {
  struct Case {
    const char* path;
    qint64 size;
    qint64 announced;
    int callbacks;
  };
  // 25000 bytes make two full pieces and a shorter last one, hence three callbacks. An empty body
  // makes none, and a chunked one reports a total of 0 because no length was announced.
  const Case cases[] = {
      {"/file/10240", 10240, 10240, 1},
      {"/file/25000", 25000, 25000, 3},
      {"/file/0", 0, 0, 0},
      {"/unsized/25000", 25000, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    QList<Progress> progress;
    ASSERT_TRUE(download(server_.url(c.path), &progress)) << error_.toStdString();
    EXPECT_EQ(ReadAll(target_), QByteArray::fromStdString(Body(c.size)));
    ASSERT_EQ(progress.size(), c.callbacks);
    for (int i = 0; i < progress.size(); ++i) {
      // Each callback adds a full piece until the last, which is cut to the body size.
      const qint64 expected = std::min<qint64>((i + 1) * HttpDownloader::kPieceSize, c.size);
      EXPECT_EQ(progress[i].total, c.announced);
      EXPECT_EQ(progress[i].received, expected);
      EXPECT_EQ(progress[i].thisCall, expected);
      EXPECT_GT(progress[i].elapsed, 0);
    }
  }
}

TEST_F(HttpDownloaderTest, ReplacesAnEarlierFileAndFollowsRedirects) {
  QFile old(target_);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // Far longer than the 100 bytes that replace it, so an old tail left in place would show.
  old.write(QByteArray(50000, 'x'));
  old.close();
  ASSERT_TRUE(download(server_.url("/moved")));
  EXPECT_EQ(ReadAll(target_), QByteArray::fromStdString(Body(100)));
}

TEST_F(HttpDownloaderTest, AnErrorPageIsWrittenLikeAnyBodyAndItsStatusIsKept) {
  ASSERT_TRUE(download(server_.url("/missing")));
  EXPECT_EQ(ReadAll(target_), "not here");
  EXPECT_EQ(downloader_.responseStatus(), 404);
  ASSERT_TRUE(download(server_.url("/moved")));
  EXPECT_EQ(downloader_.responseStatus(), 200) << "the status of the answer that brought the body";
}

// A body beyond the limit never fills the disk: the call fails and its file is removed.
TEST_F(HttpDownloaderTest, ABodyBeyondTheSizeLimitFailsAndLeavesNoFile) {
  downloader_.maxBodySize = 50000;
  struct Case {
    const char* path;
    bool downloads;
  };
  // The limit itself is allowed: 50000 bytes pass and 50001 fail, both with an announced length
  // and without one.
  const Case cases[] = {
      {"/endless", false},       {"/file/50001", false},  // announces more than the limit
      {"/unsized/50001", false}, {"/file/50000", true},  {"/unsized/50000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The cases share one target, so a file or an error text left by one would distort the checks
    // of the next.
    QFile::remove(target_);
    error_.clear();
    EXPECT_EQ(download(server_.url(c.path)), c.downloads);
    EXPECT_EQ(QFile::exists(target_), c.downloads);
    EXPECT_EQ(error_, c.downloads ? QString() : QString::fromUtf8(kDownloadTooLarge));
  }
}

TEST_F(HttpDownloaderTest, SendsTheHeaderTableOnceEach) {
  // Replaces the table's own Accept line. The library compares header names without regard to
  // case, so the counts below would also find a second Accept in another spelling.
  downloader_.extraHeaders = QStringLiteral("accept: text/plain\r\n");
  QNetworkCookie cookie("session", "42");
  // The cookie comes from no response that would supply its domain and path, so both are set here
  // to match the server's address.
  cookie.setDomain(QStringLiteral("127.0.0.1"));
  cookie.setPath(QStringLiteral("/"));
  downloader_.cookieJar.insertCookie(cookie);
  const QString url = server_.url("/file/10");
  ASSERT_TRUE(download(url));
  const httplib::Headers headers = server_.lastHeaders();
  EXPECT_EQ(headers.count("Accept"), 1u);
  const std::pair<const char*, std::string> expected[] = {
      {"Accept", "text/plain"},
      {"User-Agent", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)"},
      {"Cache-Control", "no-cache"},
      {"Accept-Language", "zh-cn"},
      {"Referer", url.toStdString()},
      {"Content-Type", "application/x-www-form-urlencoded"},
      {"Cookie", "session=42"},
  };
  for (const auto& [name, value] : expected) {
    ASSERT_EQ(headers.count(name), 1u) << name;
    EXPECT_EQ(headers.find(name)->second, value) << name;
  }
  EXPECT_EQ(headers.count("Range"), 0u);
}

TEST_F(HttpDownloaderTest, CancelDuringTheFirstPieceKeepsOnePieceAndSucceeds) {
  std::atomic<int> cancel = 0;
  int callbacks = 0;
  const bool finished = downloader_.DownloadToFile(
      server_.url("/file/50000"), target_,
      [&](qint64, qint64, qint64, qint64) {
        ++callbacks;
        // Raised inside the first callback, so the download ends with that piece in the file and
        // no second callback. A cancelled download still returns true.
        cancel = 3;  // only the lowest bit counts
      },
      {}, &cancel);
  EXPECT_TRUE(finished);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(ReadAll(target_), QByteArray::fromStdString(Body(HttpDownloader::kPieceSize)));
}

// A server that takes the connection and never answers: the cancel must not wait for the
// stall limit of a minute.
TEST_F(HttpDownloaderTest, ACancelReachesADownloadThatReceivesNothing) {
  QTcpServer silent;
  // The system completes connections to a listening socket by itself, so the client connects
  // although nothing here accepts it or replies.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  // Set before the call, since no callback will ever come that could raise it.
  const std::atomic<int> cancel = 1;
  EXPECT_TRUE(download(QStringLiteral("http://127.0.0.1:%1/file").arg(silent.serverPort()), nullptr,
                       {}, &cancel));
  EXPECT_TRUE(ReadAll(target_).isEmpty());
}

TEST_F(HttpDownloaderTest, ACancelFlagWithoutTheLowestBitDoesNotStop) {
  // Binary 10: the value is not zero, but its lowest bit is clear.
  std::atomic<int> cancel = 2;
  ASSERT_TRUE(download(server_.url("/file/25000"), nullptr, {}, &cancel));
  EXPECT_EQ(ReadAll(target_).size(), 25000);
}

TEST_F(HttpDownloaderTest, ResumeAsksForTheRestAndContinuesTheFile) {
  const std::string body = Body(25000);
  QFile part(target_);
  ASSERT_TRUE(part.open(QIODevice::WriteOnly));
  part.write(body.data(), 4000);
  part.close();
  QList<Progress> progress;
  // The file already holds the first 4000 bytes, so the server is asked for the other 21000. At
  // the end received is 4000 + 21000 = 25000, while thisCall is 21000.
  ASSERT_TRUE(download(server_.url("/file/25000"), &progress, {true, 4000}));
  EXPECT_EQ(server_.lastHeaders().find("Range")->second, "bytes=4000-");
  EXPECT_EQ(ReadAll(target_), QByteArray::fromStdString(body));
  // last() must not be called on an empty list, so this check has to stop the test first.
  ASSERT_FALSE(progress.isEmpty());
  EXPECT_EQ(progress.last().received, 25000);
  EXPECT_EQ(progress.last().thisCall, 21000);
}

TEST_F(HttpDownloaderTest, ResumeFromAServerThatSendsTheWholeBodyStartsTheFileAgain) {
  const std::string body = Body(25000);
  QFile part(target_);
  ASSERT_TRUE(part.open(QIODevice::WriteOnly));
  part.write(body.data(), 4000);
  part.close();
  // Status 200 instead of 206 means the body starts at byte 0. Appending it to the 4000 bytes
  // already there would give 29000 bytes with a repeated beginning.
  OneShotRawServer server("HTTP/1.1 200 OK\r\nContent-Length: 25000\r\nConnection: close\r\n\r\n" +
                          body);
  ASSERT_TRUE(download(server.url(), nullptr, {true, 4000}));
  EXPECT_EQ(ReadAll(target_), QByteArray::fromStdString(body));
}

// Interim answers and followed redirects bring header blocks of their own; only the response
// whose body arrives says whether the file continues.
TEST_F(HttpDownloaderTest, AResumeHeedsOnlyTheResponseThatBringsTheBody) {
  const std::string body = Body(25000);
  // Three header blocks in one reply: only the last, the 206, belongs to the body. Its range
  // 4000-24999 is 21000 bytes long, as its Content-Length says.
  OneShotRawServer interim(
      "HTTP/1.1 100 Continue\r\n\r\n"
      "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n"
      "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 4000-24999/25000\r\n"
      "Content-Length: 21000\r\nConnection: close\r\n\r\n" +
      body.substr(4000));
  // The second address answers with a redirect first, so the range has to be asked for again at
  // the new address.
  const QString addresses[] = {interim.url(), server_.url("/moved/25000")};
  for (const QString& address : addresses) {
    SCOPED_TRACE(address.toStdString());
    // Each round needs its own 4000-byte start, because the round before leaves the complete body
    // in target_.
    QFile part(target_);
    ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
    part.write(body.data(), 4000);
    part.close();
    QList<Progress> progress;
    ASSERT_TRUE(download(address, &progress, {true, 4000})) << error_.toStdString();
    EXPECT_EQ(ReadAll(target_), QByteArray::fromStdString(body));
    ASSERT_EQ(progress.size(), 3);
    // total covers only what this response brings, whereas received includes the 4000 bytes that
    // were there before.
    EXPECT_EQ(progress.last().total, 21000);
    EXPECT_EQ(progress.last().received, 25000);
  }
}

// libcurl sends an https address through the proxy in https_proxy as a CONNECT tunnel. The
// proxy's reply is not the address's: a server that then fails the TLS handshake (it speaks plain
// HTTP) is an address that cannot be opened, and no file is made.
TEST_F(HttpDownloaderTest, TheProxysReplyToConnectIsNotTheResponse) {
  // Declared before the environment, so it is destroyed after it: the variables are back to their
  // old values before the proxy stops.
  ConnectProxy proxy;
  const ScopedEnvironment environment{{"https_proxy", proxy.url().toUtf8().constData()},
                                      {"no_proxy", nullptr},
                                      {"NO_PROXY", nullptr}};
  const QString address = QStringLiteral("https://127.0.0.1:%1/file/10").arg(server_.port());
  EXPECT_FALSE(download(address));
  EXPECT_EQ(error_, QString::fromUtf8(kDownloadAddressFailed));
  EXPECT_FALSE(QFile::exists(target_));
  // Shows that the request did go through the proxy, and just once; without this the failure could
  // have come from a direct connection.
  EXPECT_EQ(proxy.targets(),
            std::vector<std::string>{"127.0.0.1:" + std::to_string(server_.port())});
}

TEST_F(HttpDownloaderTest, FailuresGiveTheirTexts) {
  QTcpServer closed;
  // Listening and closing again yields a port number that nothing serves, so connecting to it is
  // refused.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 unusedPort = closed.serverPort();
  closed.close();
  const QString unreachable = QStringLiteral("http://127.0.0.1:%1/file/10").arg(unusedPort);

  struct Case {
    QString url;
    QString target;
    const char* error;
  };
  // The first two cases fail on the address and the last two on the file, though their address
  // works. A missing parent folder is an error; the downloader does not create it.
  const Case cases[] = {
      {unreachable, target_, kDownloadAddressFailed},
      {QStringLiteral("ftp://127.0.0.1/file"), target_, kDownloadAddressFailed},
      {server_.url("/file/10"), dir_.path(), kDownloadFileFailed},  // a folder, even for root
      {server_.url("/file/10"), dir_.filePath("no/such/folder/file"), kDownloadFileFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.toStdString() + " -> " + c.target.toStdString());
    QString error;
    // Also shows that an empty progress function and a null cancel flag are accepted.
    EXPECT_FALSE(downloader_.DownloadToFile(c.url, c.target, {}, {}, nullptr, &error));
    EXPECT_EQ(error, QString::fromUtf8(c.error));
  }
  EXPECT_FALSE(QFile::exists(target_)) << "no file for an address that cannot be opened";
  // Failures are reported through the error text alone, with no message box.
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(HttpDownloaderTest, AConnectionDroppedMidwayFailsAndLeavesAPartialFile) {
  ASSERT_FALSE(download(server_.url("/dropped")));
  EXPECT_EQ(error_, QString::fromUtf8(kDownloadReadFailed));
  const QByteArray partial = ReadAll(target_);
  // The exact size is left open and only bounded; what did arrive must be an unbroken beginning of
  // the body.
  EXPECT_GT(partial.size(), 0);
  EXPECT_LT(partial.size(), 30000);
  EXPECT_TRUE(QByteArray::fromStdString(Body(30000)).startsWith(partial));
}

}  // namespace
}  // namespace tarvelo
