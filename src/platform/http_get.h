#pragma once

#include <QByteArray>
#include <QString>

#include "platform/http_cancel.h"

namespace tarvelo {

struct HttpGetResult {
  QByteArray body;  // empty on failure
  QString error;    // empty on success
  bool ok() const { return error.isEmpty(); }
};

struct HttpGetOptions {
  int timeoutMs = 15000;
  // A resource larger than this is refused, so a hostile host cannot exhaust memory.
  qsizetype maxBytes = 64 * 1024 * 1024;
};

// Blocking GET of a whole resource on the calling thread, fetched from the server past any
// cache. Redirects are followed within http and https; an HTTP error status is a failure.
// `cancel`, when given, lets another thread end the transfer at once (a failure).
HttpGetResult HttpGet(const QString& url, const HttpGetOptions& options = {},
                      HttpCancel* cancel = nullptr);

}  // namespace tarvelo
