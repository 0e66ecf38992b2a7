#include "platform/http_get.h"

#include "platform/curl_handle.h"

namespace tarvelo {
namespace {

constexpr long kMaxRedirects = 10;

struct Sink {
  QByteArray body;
  qsizetype maxBytes;
  bool tooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t bytes = size * count;
  if (sink->body.size() + static_cast<qsizetype>(bytes) > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // aborts the transfer
  }
  sink->body.append(data, static_cast<qsizetype>(bytes));
  return bytes;
}

}  // namespace

HttpGetResult HttpGet(const QString& url, const HttpGetOptions& options) {
  CurlEasy curl = MakeCurlEasy();
  if (!curl) return {{}, QStringLiteral("libcurl could not start a request")};
  CurlList headers;
  if (!AppendCurlHeader(headers, "Cache-Control: no-cache") ||
      !AppendCurlHeader(headers, "Pragma: no-cache")) {
    return {{}, QStringLiteral("out of memory")};
  }
  const QByteArray address = url.toUtf8();
  Sink sink{{}, options.maxBytes};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, address.constData());
  RestrictToHttp(handle);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutMs));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);

  const CURLcode code = curl_easy_perform(handle);
  if (sink.tooLarge)
    return {{}, QStringLiteral("the resource is larger than %1 bytes").arg(options.maxBytes)};
  if (code != CURLE_OK) return {{}, QString::fromUtf8(curl_easy_strerror(code))};
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) return {{}, QStringLiteral("HTTP status %1").arg(status)};
  return {std::move(sink.body), {}};
}

}  // namespace tarvelo
