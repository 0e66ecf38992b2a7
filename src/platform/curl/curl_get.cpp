/*
 * Fetches a whole resource into memory with libcurl, on the calling thread, in a way another
 * thread can interrupt. CurlGet sets up an easy handle, Perform drives it through a multi handle
 * so that the wait can be woken, and Collect gathers the body in a Sink up to its size limit. The
 * outcome is then turned into either a body or an error text.
 */
#include "platform/curl/curl_get.h"

#include "platform/curl/curl_handle.h"

#include <optional>

namespace tarvelo {
namespace {

constexpr long kMaxRedirects = 10;
// The longest a wait lasts before the transfer looks at its cancel flag again; cancel() wakes it
// sooner.
constexpr int kPollMs = 1000;

struct CurlMultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using CurlMulti = std::unique_ptr<CURLM, CurlMultiDeleter>;

struct Sink {
  QByteArray body;
  qsizetype maxBytes;
  bool tooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never exceeds the limit: with maxBytes 10 and 8 bytes
  // held, 2 more fit but 3 are refused.
  if (sink->body.size() + static_cast<qsizetype>(bytes) > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // aborts the transfer
  }
  sink->body.append(data, static_cast<qsizetype>(bytes));
  return bytes;
}

// Runs the transfer until it ends or `cancel` fires; the transfer's own outcome, or nothing when
// it was cancelled.
std::optional<CURLcode> Perform(CURL* handle, HttpCancel& cancel) {
  CurlMulti multi(curl_multi_init());
  // Reported as a curl error, because an empty optional would read as cancelled.
  if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
  // A cancel that came before this registration is still seen by the loop's first check; a wake-up
  // sent between the check and the poll makes that poll return at once.
  cancel.setWake([waking = multi.get()] { curl_multi_wakeup(waking); });
  std::optional<CURLcode> outcome;
  int running = 1;
  while (!cancel.cancelled()) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      outcome = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) {
      int left = 0;
      const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
      outcome = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
      break;
    }
    curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
  }
  // The multi handle goes below: nothing may wake it any more.
  cancel.setWake({});
  // The easy handle must leave the multi handle before either is cleaned up; the caller still
  // reads the response status from it.
  curl_multi_remove_handle(multi.get(), handle);
  return outcome;
}

}  // namespace

HttpGetResult CurlGet(const QString& url, const HttpGetOptions& options, HttpCancel& cancel) {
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

  const std::optional<CURLcode> outcome = Perform(handle, cancel);
  if (!outcome) return {{}, QStringLiteral("cancelled")};
  const CURLcode code = *outcome;
  // Tested before the code, since the abort by Collect would otherwise show up as a plain write
  // error.
  if (sink.tooLarge)
    return {{}, QStringLiteral("the resource is larger than %1 bytes").arg(options.maxBytes)};
  if (code != CURLE_OK) return {{}, QString::fromUtf8(curl_easy_strerror(code))};
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // libcurl counts an answered 404 as a success, so the status decides here and the error page's
  // body is dropped.
  if (status >= 400) return {{}, QStringLiteral("HTTP status %1").arg(status)};
  return {std::move(sink.body), {}};
}

}  // namespace tarvelo
