#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "pages/web_pages_module.h"
#include "platform/memory_library.h"

namespace tarvelo {

// The web pages module, loaded from its bytes with every symbol resolved at once: a module whose
// code no longer fits the program fails here, not in the middle of a page. It stays loaded for the
// program's life, as the windows it made run its code.
class WebPagesModule {
 public:
  // Loads the module `image`, refused unless it was made with `build`.
  WebPagesModule(const QByteArray& image, long long build);

  // Empty when the module can make pages; else the text that tells the user why not.
  QString refusal() const { return refusal_; }
  // A new page window, or nullptr when the module is refused.
  QWidget* create(WebPage page, const WebPageSetup& setup) const;

 private:
  MemoryLibrary library_;
  CreateWebPageEntry create_ = nullptr;
  QString refusal_;
};

// The module the program file carries; set once at the start, before the first page opens. A
// program run without it (the tests' windows) refuses every web page.
void UseWebPagesModuleImage(const QByteArray& image);

// The program's module, loaded at the first call.
const WebPagesModule& ProgramWebPagesModule();

}  // namespace tarvelo
