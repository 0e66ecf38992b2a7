// The web pages module's entry points (web_pages_module.h).
#include <type_traits>

#include "base/version.h"
#include "pages/logistics_window.h"
#include "pages/web_page_window.h"
#include "pages/web_pages_module.h"

// C linkage keeps the name unmangled, so that the loader's lookup by kWebPagesBuildEntryName finds
// it.
extern "C" Q_DECL_EXPORT long long TarveloWebPagesBuild() {
  return tarvelo::kBuildNumber;
}

// The window is made without a parent, so it belongs to the caller.
extern "C" Q_DECL_EXPORT QWidget* TarveloCreateWebPage(tarvelo::WebPage page,
                                                       const tarvelo::WebPageSetup& setup) {
  switch (page) {
    case tarvelo::WebPage::kHome:
      return new tarvelo::HomeWindow(setup.webHost);
    case tarvelo::WebPage::kActivities:
      return new tarvelo::ActivitiesWindow(setup.webHost);
    case tarvelo::WebPage::kLogistics:
      return new tarvelo::LogisticsWindow({setup.webHost, setup.parcelTrackingUrl});
  }
  // Reached only by a number outside the enum.
  return nullptr;
}

// The loader casts the looked-up symbols to these types unchecked; a signature changed on one side
// alone fails the build here.
static_assert(std::is_same_v<decltype(&TarveloWebPagesBuild), tarvelo::WebPagesBuildEntry>);
static_assert(std::is_same_v<decltype(&TarveloCreateWebPage), tarvelo::CreateWebPageEntry>);
