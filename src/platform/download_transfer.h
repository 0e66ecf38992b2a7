#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

namespace tarvelo {

// (total announced length or 0, bytes in the file including the resume offset, milliseconds
// since the body began (10 when measured as 0), bytes received by this call). Runs on the
// downloading thread, once per piece.
using DownloadProgress =
    std::function<void(qint64 total, qint64 received, qint64 elapsedMs, qint64 receivedThisCall)>;

struct DownloadResume {
  bool enabled = false;
  qint64 offset = 0;
};

// The size of the pieces a download streams to its file and reports.
inline constexpr qsizetype kDownloadPieceSize = 10240;

// One download of an http or https address into a file, as the HTTP module runs it.
struct DownloadTransferRequest {
  QByteArray url;
  QList<QByteArray> headerLines;  // without line ends
  QByteArray userAgent;
  QString targetPath;
  DownloadResume resume;
  const DownloadProgress* progress = nullptr;
  // The transfer stops after a piece once its lowest bit is 1.
  const std::atomic<int>* cancel = nullptr;
  qint64 maxBodySize = 0;
};

enum class DownloadTransferOutcome {
  kComplete,
  kCancelled,      // stopped on request, what arrived is in the file
  kNoTransfer,     // no request could be made at all
  kAddressFailed,  // no answer from the address
  kReadFailed,     // the answer broke off; what arrived is in the file
  kFileFailed,     // the file could not be opened or written
  kTooLarge,       // the body went past the limit; the file is removed
};

struct DownloadTransferResult {
  DownloadTransferOutcome outcome = DownloadTransferOutcome::kNoTransfer;
  int responseStatus = 0;  // of the answer whose body was written; 0 without one
};

}  // namespace tarvelo
