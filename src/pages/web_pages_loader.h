#pragma once

#include <QLibrary>
#include <QString>
#include <QWidget>

#include "pages/web_pages_module.h"

namespace tarvelo {

// The web pages module, loaded with every symbol resolved at once: a module whose code no longer
// fits the program fails here, not in the middle of a page. It stays loaded for the program's
// life, as the windows it made run its code.
class WebPagesModule {
 public:
  // Loads the module at `path`, refused unless it was made with `build`.
  WebPagesModule(const QString& path, long long build);

  // Empty when the module can make pages; else the text that tells the user why not.
  QString refusal() const { return refusal_; }
  // A new page window, or nullptr when the module is refused.
  QWidget* create(WebPage page, const WebPageSetup& setup) const;

 private:
  QLibrary library_;
  CreateWebPageEntry create_ = nullptr;
  QString refusal_;
};

// The module beside this program file, loaded at the first call.
const WebPagesModule& ProgramWebPagesModule();

}  // namespace tarvelo
