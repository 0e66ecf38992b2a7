/*
 * Builds the header text by starting from the caller's extra headers and appending each standard
 * one that is not there yet, so a caller overrides a default just by supplying it.
 */
#include "update/download_request_headers.h"

namespace tarvelo {
namespace {

// The colon is part of the search, so an existing "Accept-Language:" does not count as "Accept:".
// No line break is put before the new header, so non-empty text must already end with one.
void AppendUnlessPresent(QString& text, QLatin1String name, const QString& value) {
  if (text.contains(QString(name) + QLatin1Char(':'), Qt::CaseInsensitive)) return;
  text += QString(name) + QLatin1String(": ") + value + QLatin1String("\r\n");
}

}  // namespace

QString DownloadRequestHeaders(const QString& extraHeaders, const QString& address,
                               std::optional<qint64> resumeOffset, const QString& cookies) {
  QString text = extraHeaders;
  AppendUnlessPresent(text, QLatin1String("Content-Type"),
                      QStringLiteral("application/x-www-form-urlencoded"));
  AppendUnlessPresent(text, QLatin1String("User-Agent"),
                      QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)"));
  AppendUnlessPresent(text, QLatin1String("Connection"), QStringLiteral("Keep-Alive"));
  AppendUnlessPresent(text, QLatin1String("Cache-Control"), QStringLiteral("no-cache"));
  AppendUnlessPresent(text, QLatin1String("Accept"), QStringLiteral("*/*"));
  AppendUnlessPresent(text, QLatin1String("Accept-Language"), QStringLiteral("zh-cn"));
  AppendUnlessPresent(text, QLatin1String("Referer"), address);
  if (resumeOffset) {
    // An offset of 500 gives "bytes=500-", from that byte to the end.
    AppendUnlessPresent(text, QLatin1String("Range"),
                        QStringLiteral("bytes=%1-").arg(*resumeOffset));
  }
  if (!cookies.isEmpty()) AppendUnlessPresent(text, QLatin1String("Cookie"), cookies);
  return text;
}

}  // namespace tarvelo
