#pragma once

#include "platform/download_transfer.h"

namespace tarvelo {

// One download on libcurl, streamed to its file in pieces of kDownloadPieceSize bytes on the
// calling thread.
DownloadTransferResult CurlDownload(const DownloadTransferRequest& request);

}  // namespace tarvelo
