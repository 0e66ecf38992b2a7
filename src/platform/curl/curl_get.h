#pragma once

#include "platform/http_cancel.h"
#include "platform/http_get.h"

namespace tarvelo {

// HttpGet's transfer on libcurl, on the calling thread.
HttpGetResult CurlGet(const QString& url, const HttpGetOptions& options, HttpCancel& cancel);

}  // namespace tarvelo
