/*
 * Turns one download call into a transfer request, hands it to the HTTP module and translates the
 * outcome. The header text is built first, with the jar's matching cookies, and then split into
 * single lines for the request. An outcome of no transfer is shown in a message box, while the
 * other failures come back as text through error.
 */
#include "update/http_downloader.h"

#include "platform/http_module.h"
#include "platform/message_box.h"
#include "update/download_request_headers.h"

#include <QNetworkCookie>
#include <QUrl>

#include <chrono>

namespace tarvelo {
namespace {

qint64 UptimeMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

QString CookieHeader(const QNetworkCookieJar& jar, const QString& address) {
  // Joins the pairs as "a=1; b=2"; with no matching cookie the result is empty and the Cookie
  // header is left out.
  QStringList pairs;
  for (const QNetworkCookie& cookie : jar.cookiesForUrl(QUrl(address))) {
    pairs.append(QString::fromLatin1(cookie.name() + '=' + cookie.value()));
  }
  return pairs.join(QLatin1String("; "));
}

bool Fail(QString* error, const char* text) {
  if (error) *error = QString::fromUtf8(text);
  return false;
}

}  // namespace

bool HttpDownloader::DownloadToFile(const QString& address, const QString& targetPath,
                                    const DownloadProgress& progress, DownloadResume resume,
                                    const std::atomic<int>* cancel, QString* error) {
  const QString headerText = DownloadRequestHeaders(
      extraHeaders, address, resume.enabled ? std::optional<qint64>(resume.offset) : std::nullopt,
      CookieHeader(cookieJar, address));
  DownloadTransferRequest request;
  request.url = address.toUtf8();
  for (const QString& line : headerText.split(QLatin1String("\r\n"), Qt::SkipEmptyParts)) {
    request.headerLines.append(line.toUtf8());
  }
  request.userAgent = "Agent" + QByteArray::number(UptimeMs());
  request.targetPath = targetPath;
  request.resume = resume;
  // The request only points at the caller's progress and cancel objects, so both must stay alive
  // until download returns.
  request.progress = &progress;
  request.cancel = cancel;
  request.maxBodySize = maxBodySize;
  const HttpModuleEntries* http = HttpModule();
  const DownloadTransferResult result = http ? http->download(request) : DownloadTransferResult{};

  using enum DownloadTransferOutcome;
  if (result.outcome == kNoTransfer) {
    boxes_.show(
        {QString::fromUtf8(kInternetUnavailable), {}, MessageIcon::None, MessageButtons::Ok});
    return false;
  }
  responseStatus_ = result.responseStatus;
  switch (result.outcome) {
    case kComplete:
    // Cancelling also counts as true; a caller that needs to tell it from a complete file must
    // look at its own cancel flag.
    case kCancelled:
      return true;
    case kAddressFailed:
      return Fail(error, kDownloadAddressFailed);
    case kReadFailed:
      return Fail(error, kDownloadReadFailed);
    case kFileFailed:
      return Fail(error, kDownloadFileFailed);
    case kTooLarge:
      return Fail(error, kDownloadTooLarge);
    case kNoTransfer:
      break;
  }
  return false;
}

}  // namespace tarvelo
