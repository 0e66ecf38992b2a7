#pragma once

// The HTTP transfers live in a module of their own, carried inside the program file and loaded
// from memory when the first request is made: libcurl with its TLS and HTTP libraries stays out
// of the program's start. The module takes nothing from the program file (Qt and libcurl come as
// its own libraries), so every program that makes requests, the tests included, loads it the
// same way. Program and module meet only at the entry point below, looked up by name.

#include "platform/download_transfer.h"
#include "platform/http_cancel.h"
#include "platform/http_get.h"

namespace tarvelo {

inline constexpr char kHttpModuleName[] = "tarvelo-http.so";

struct HttpModuleEntries {
  // HttpGet's transfer (http_get.h).
  HttpGetResult (*get)(const QString& url, const HttpGetOptions& options, HttpCancel& cancel);
  DownloadTransferResult (*download)(const DownloadTransferRequest& request);
};

using HttpModuleEntry = const HttpModuleEntries* (*)();
inline constexpr char kHttpModuleEntryName[] = "TarveloHttpModule";

// The module this program file carries, loaded at the first call from any thread; null when it
// cannot be loaded (the reason is logged once).
const HttpModuleEntries* HttpModule();

}  // namespace tarvelo
