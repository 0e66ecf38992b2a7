/*
 * Loads the embedded HTTP module once and hands out its entry table; a failed load stays null and
 * is not tried again.
 */
#include "platform/http_module.h"

#include <QtDebug>

#include "platform/embedded_http_module.h"
#include "platform/memory_library.h"

namespace tarvelo {
namespace {

const HttpModuleEntries* LoadHttpModule() {
  MemoryLibrary library;
  if (!library.load(EmbeddedHttpModule(), kHttpModuleName)) {
    qWarning().noquote() << "HTTP module:" << library.errorString();
    return nullptr;
  }
  const auto entry = reinterpret_cast<HttpModuleEntry>(library.resolve(kHttpModuleEntryName));
  if (entry == nullptr) {
    qWarning().noquote() << "HTTP module: no entry point" << kHttpModuleEntryName;
    return nullptr;
  }
  // The table lies inside the loaded module; it stays valid after `library` goes, because
  // MemoryLibrary never closes its handle.
  return entry();
}

}  // namespace

const HttpModuleEntries* HttpModule() {
  // Made once, by whichever thread asks first; the others wait for it.
  static const HttpModuleEntries* const entries = LoadHttpModule();
  return entries;
}

}  // namespace tarvelo
