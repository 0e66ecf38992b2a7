#include "platform/curl/curl_download.h"

#include "platform/curl/curl_handle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <chrono>
#include <cstring>
#include <vector>

namespace tarvelo {
namespace {

using Clock = std::chrono::steady_clock;

// No time-out is asked for: connecting may take a minute, and a body that stalls a minute fails.
constexpr long kConnectTimeoutMs = 60000;
constexpr long kStallSeconds = 60;
// While data flows a cancel waits for the end of its piece; without data this long it acts.
constexpr std::chrono::milliseconds kCancelGrace{500};
constexpr long kMaxRedirects = 10;
// libcurl reads the socket in larger blocks than a piece; pieces are cut from them.
constexpr long kReceiveBufferSize = 10 * kDownloadPieceSize;
constexpr size_t kWriteBehindPieces = 12;

// One call's state, shared with the libcurl callbacks.
class Transfer {
 public:
  Transfer(CURL* handle, const QString& targetPath, DownloadResume resume,
           const DownloadProgress* progress, const std::atomic<int>* cancel, qint64 maxBodySize)
      : handle_(handle),
        file_(targetPath),
        resume_(resume),
        progress_(progress),
        cancel_(cancel),
        maxBodySize_(maxBodySize) {}

  enum class Failure { None, File, TooLarge };

  // The address's own response arrived: a header block that is neither an interim answer nor a
  // redirect that libcurl follows, or the body itself.
  bool answered() const { return answered_ || bodyStarted_; }
  bool cancelled() const { return cancelled_; }
  Failure failure() const { return failure_; }

  // Called by libcurl about once a second, also while nothing arrives: a cancel is otherwise
  // seen after a piece, and a stalled server would hold it up until the stall limit.
  bool onIdle() {
    if (!cancelRequested() || Clock::now() - lastData_ < kCancelGrace) return true;
    cancelled_ = true;
    return false;
  }

  // One line of a header block; the blank line ends the block. Several blocks may come before
  // the body, so none of them opens the file: only the body's arrival shows which was the last.
  bool onHeaderLine(QByteArrayView line) {
    if (line.startsWith("HTTP/")) {
      answered_ = false;
      hasLocation_ = false;
      return true;
    }
    if (line.size() > 9 &&
        QByteArrayView(line.first(9)).compare("Location:", Qt::CaseInsensitive) == 0) {
      // libcurl does not follow an empty one.
      hasLocation_ = !line.sliced(9).trimmed().isEmpty();
      return true;
    }
    if (line != "\r\n" && line != "\n") return true;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    answered_ = status / 100 != 1 && !(status / 100 == 3 && hasLocation_);
    return true;
  }

  bool onBody(const char* data, size_t size) {
    lastData_ = Clock::now();
    if (!bodyStarted_ && !startBody()) return false;
    // Nothing beyond the limit reaches the disk.
    bodyBytes_ += static_cast<qint64>(size);
    if (bodyBytes_ > bodyLimit_) {
      failure_ = Failure::TooLarge;
      return false;
    }
    while (size > 0) {
      const size_t taken = std::min(size, kPiece - fill_ % kPiece);
      std::memcpy(buffer_.data() + fill_, data, taken);
      fill_ += taken;
      data += taken;
      size -= taken;
      if (fill_ % kPiece != 0) continue;
      pieceWritten(kPiece);
      if (fill_ == buffer_.size() && !flush()) return false;
      if (cancelled_) return false;  // stops the transfer; the call still counts as finished
    }
    return true;
  }

  // The body ended: the last, shorter piece.
  bool finish() {
    if (!bodyStarted_ && !startBody()) return false;
    const size_t last = fill_ % kPiece;
    if (last != 0) pieceWritten(last);
    return flush();
  }

  // Hands the staged pieces to the file; also what a failed read had received, so that a resume
  // can continue after it.
  void discardFile() {
    fill_ = 0;
    file_.remove();
  }

  bool flush() {
    if (fill_ == 0 || !file_.isOpen()) return true;
    const qint64 size = static_cast<qint64>(fill_);
    fill_ = 0;
    if (file_.write(buffer_.data(), size) == size) return true;
    failure_ = Failure::File;
    return false;
  }

 private:
  // Opens the file once, as the response whose body this is asks.
  bool startBody() {
    bodyStarted_ = true;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // A server that ignores the range sends the whole body: start the file again.
    const bool continueFile = resume_.enabled && status == 206;
    const QIODevice::OpenMode mode = continueFile ? QIODevice::WriteOnly | QIODevice::Append
                                                  : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file_.open(mode | QIODevice::Unbuffered)) {
      failure_ = Failure::File;
      return false;
    }
    offset_ = continueFile ? resume_.offset : 0;
    received_ = offset_;
    curl_off_t length = -1;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    total_ = length > 0 ? length : 0;
    // The announced length is all the body may bring, and no more than the object allows.
    if (total_ > maxBodySize_) {
      failure_ = Failure::TooLarge;
      return false;
    }
    bodyLimit_ = total_ > 0 ? total_ : maxBodySize_;
    start_ = Clock::now();
    return true;
  }

  void pieceWritten(size_t bytes) {
    received_ += static_cast<qint64>(bytes);
    if (progress_ && *progress_) {
      const auto elapsed =
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
      (*progress_)(total_, received_, elapsed == 0 ? 10 : elapsed, received_ - offset_);
    }
    // A download on a thread with an event loop keeps that loop alive.
    if (QThread::currentThread()->eventDispatcher()) QCoreApplication::processEvents();
    if (cancelRequested()) cancelled_ = true;
  }

  bool cancelRequested() const { return cancel_ && (cancel_->load() & 1); }

  static constexpr size_t kPiece = kDownloadPieceSize;

  CURL* const handle_;
  QFile file_;
  const DownloadResume resume_;
  const DownloadProgress* const progress_;
  const std::atomic<int>* const cancel_;
  const qint64 maxBodySize_;
  qint64 bodyLimit_ = 0;
  qint64 bodyBytes_ = 0;
  // Pieces are staged and reach the file several at a time: small writes cost more than the
  // copy. The buffer's size is fixed, so memory does not grow with the file.
  std::vector<char> buffer_ = std::vector<char>(kWriteBehindPieces * kPiece);
  size_t fill_ = 0;
  bool hasLocation_ = false;
  bool answered_ = false;
  bool bodyStarted_ = false;
  bool cancelled_ = false;
  Failure failure_ = Failure::None;
  qint64 total_ = 0;
  qint64 offset_ = 0;
  qint64 received_ = 0;
  Clock::time_point start_;
  Clock::time_point lastData_ = Clock::now();
};

size_t OnIdle(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->onIdle() ? 0 : 1;
}

size_t OnHeader(char* line, size_t size, size_t count, void* user) {
  const size_t bytes = size * count;
  const QByteArrayView text(line, static_cast<qsizetype>(bytes));
  return static_cast<Transfer*>(user)->onHeaderLine(text) ? bytes : 0;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  const size_t bytes = size * count;
  return static_cast<Transfer*>(user)->onBody(data, bytes) ? bytes : 0;
}

}  // namespace

DownloadTransferResult CurlDownload(const DownloadTransferRequest& request) {
  using enum DownloadTransferOutcome;
  CurlEasy curl = MakeCurlEasy();
  if (!curl) return {kNoTransfer, 0};
  CURL* handle = curl.get();
  CurlList headers;
  for (const QByteArray& line : request.headerLines) {
    if (!AppendCurlHeader(headers, line.constData())) return {kAddressFailed, 0};
  }
  Transfer transfer(handle, request.targetPath, request.resume, request.progress, request.cancel,
                    request.maxBodySize);

  curl_easy_setopt(handle, CURLOPT_URL, request.url.constData());
  RestrictToHttp(handle);
  // A User-Agent header line overrides it.
  curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.constData());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  // A proxy named in https_proxy is asked to CONNECT; its reply is not the address's response.
  curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  if (request.cancel) {
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnIdle);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  }

  const CURLcode code = curl_easy_perform(handle);
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  const auto ended = [status](DownloadTransferOutcome outcome) {
    return DownloadTransferResult{outcome, static_cast<int>(status)};
  };
  if (transfer.cancelled()) return ended(transfer.flush() ? kCancelled : kFileFailed);
  if (transfer.failure() == Transfer::Failure::File) return ended(kFileFailed);
  if (transfer.failure() == Transfer::Failure::TooLarge) {
    // A body without end would otherwise fill the disk; what it wrote is of no use.
    transfer.discardFile();
    return ended(kTooLarge);
  }
  if (code != CURLE_OK) {
    if (!transfer.answered()) return ended(kAddressFailed);
    transfer.flush();
    return ended(kReadFailed);
  }
  return ended(transfer.finish() ? kComplete : kFileFailed);
}

}  // namespace tarvelo
