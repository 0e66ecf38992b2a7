#pragma once

#include <QNetworkCookieJar>
#include <QString>

#include <atomic>
#include <functional>

namespace tarvelo {

class MessagePresenter;

// (total announced length or 0, bytes in the file including the resume offset, milliseconds
// since the body began (10 when measured as 0), bytes received by this call). Runs on the
// downloading thread, once per piece.
using DownloadProgress =
    std::function<void(qint64 total, qint64 received, qint64 elapsedMs, qint64 receivedThisCall)>;

// The failure texts of a download.
inline constexpr char kDownloadAddressFailed[] = "打开目标地址失败";
inline constexpr char kDownloadFileFailed[] = "打开本地文件失败，文件被锁死或权限不足";
inline constexpr char kDownloadReadFailed[] = "读取目标数据时发生错误";
inline constexpr char kInternetUnavailable[] = "Internet连接错误!";
inline constexpr char kDownloadTooLarge[] = "目标数据超过允许的大小，下载已停止";

struct DownloadResume {
  bool enabled = false;
  qint64 offset = 0;
};

// The program's HTTP client object; one object per downloading thread.
class HttpDownloader {
 public:
  static constexpr qsizetype kPieceSize = 10240;

  explicit HttpDownloader(MessagePresenter& boxes) : boxes_(boxes) {}

  // Request header lines ("Name: value\r\n") added to every request.
  QString extraHeaders;
  // Cookies sent with matching requests; nothing is ever stored into it from responses.
  QNetworkCookieJar cookieJar;
  // The most a body may bring when the server announces no length (and the most it may announce):
  // a server that sends without end fails with kDownloadTooLarge, and the file is removed. The
  // price database and the program are a few tens of MB; 1 GiB leaves room for far more.
  qint64 maxBodySize = qint64{1} << 30;

  // Streams an http or https address into `targetPath` in pieces of kPieceSize bytes. True when
  // the body is complete or the cancel flag's lowest bit was 1 after a piece; false on failure,
  // with one of the failure texts in `error`. After false the file may hold part of the body,
  // except after a body beyond the size limit, whose file is removed.
  bool DownloadToFile(const QString& address, const QString& targetPath,
                      const DownloadProgress& progress = {}, DownloadResume resume = {},
                      const std::atomic<int>* cancel = nullptr, QString* error = nullptr);

  // The HTTP status of the answer whose body the last call wrote (an error page is written like
  // any body); 0 when no answer arrived.
  int responseStatus() const { return responseStatus_; }

 private:
  MessagePresenter& boxes_;
  int responseStatus_ = 0;
};

}  // namespace tarvelo
