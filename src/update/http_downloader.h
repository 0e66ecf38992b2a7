#pragma once

#include <QNetworkCookieJar>
#include <QString>

#include <atomic>

#include "platform/download_transfer.h"

namespace tarvelo {

class MessagePresenter;

// The failure texts of a download.
inline constexpr char kDownloadAddressFailed[] = "打开目标地址失败";
inline constexpr char kDownloadFileFailed[] = "打开本地文件失败，文件被锁死或权限不足";
inline constexpr char kDownloadReadFailed[] = "读取目标数据时发生错误";
inline constexpr char kInternetUnavailable[] = "Internet连接错误!";
inline constexpr char kDownloadTooLarge[] = "目标数据超过允许的大小，下载已停止";

// The program's HTTP client object; one object per downloading thread.
class HttpDownloader {
 public:
  static constexpr qsizetype kPieceSize = kDownloadPieceSize;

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
