/*
 * Passes a GET on to the loaded HTTP module, with a local cancel that never fires when the caller
 * gives none.
 */
#include "platform/http_get.h"

#include "platform/http_module.h"

namespace tarvelo {

HttpGetResult HttpGet(const QString& url, const HttpGetOptions& options, HttpCancel* cancel) {
  const HttpModuleEntries* http = HttpModule();
  if (http == nullptr) return {{}, QStringLiteral("libcurl could not start a request")};
  HttpCancel uncancellable;
  return http->get(url, options, cancel ? *cancel : uncancellable);
}

}  // namespace tarvelo
