/*
 * Makes the libcurl objects that the transfers are built on, and limits the schemes a handle may
 * use.
 */
#include "platform/curl/curl_handle.h"

#include <mutex>

namespace tarvelo {

CurlEasy MakeCurlEasy() {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return CurlEasy(curl_easy_init());
}

bool AppendCurlHeader(CurlList& list, const char* line) {
  curl_slist* extended = curl_slist_append(list.get(), line);
  // On failure curl leaves the old list as it was, and `list` still owns it.
  if (!extended) return false;
  (void)list.release();  // the extended list owns the old nodes
  list.reset(extended);
  return true;
}

void RestrictToHttp(CURL* handle) {
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
}

}  // namespace tarvelo
