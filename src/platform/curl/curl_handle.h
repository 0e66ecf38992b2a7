#pragma once

#include <curl/curl.h>

#include <memory>

namespace tarvelo {

struct CurlEasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

// A fresh easy handle (null when libcurl cannot make one); initialises libcurl once per process.
CurlEasy MakeCurlEasy();
// Appends one header line; false when libcurl cannot.
bool AppendCurlHeader(CurlList& list, const char* line);

// http and https only, for the first request and for any redirect.
void RestrictToHttp(CURL* handle);

}  // namespace tarvelo
