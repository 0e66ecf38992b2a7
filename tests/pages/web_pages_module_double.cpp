// A stand-in web pages module made with this build's number plus TARVELO_BUILD_OFFSET: with 0 it
// is one this program may use, with 1 an older module left beside a newer program file.
#include <QLabel>

#include "base/version.h"
#include "pages/web_pages_module.h"

extern "C" Q_DECL_EXPORT long long TarveloWebPagesBuild() {
  return tarvelo::kBuildNumber + TARVELO_BUILD_OFFSET;
}

extern "C" Q_DECL_EXPORT QWidget* TarveloCreateWebPage(tarvelo::WebPage,
                                                       const tarvelo::WebPageSetup& setup) {
  if (TARVELO_BUILD_OFFSET != 0) qFatal("a module of another build made a page");
  return new QLabel(setup.webHost);
}
