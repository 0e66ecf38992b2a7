// The HTTP module's entry point (http_module.h).
#include <type_traits>

#include "platform/curl/curl_download.h"
#include "platform/curl/curl_get.h"
#include "platform/http_module.h"

// C linkage keeps the exported name unmangled for the look-up by name; the table is static, so the
// pointer outlives the call.
extern "C" Q_DECL_EXPORT const tarvelo::HttpModuleEntries* TarveloHttpModule() {
  static constexpr tarvelo::HttpModuleEntries entries{tarvelo::CurlGet, tarvelo::CurlDownload};
  return &entries;
}

static_assert(std::is_same_v<decltype(&TarveloHttpModule), tarvelo::HttpModuleEntry>);
