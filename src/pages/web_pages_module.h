#pragma once

// The information pages that show web pages live in a module of their own, carried inside the
// program file and loaded from memory when the first of them opens: the web engine's libraries,
// most of the program's memory, stay out of its start, and a self-update, which replaces the
// program file alone, brings the module of the same build with it. Program and module meet only
// at the two entry points below, looked up by name; the module's code calls the program's own
// engine (skin, controls), so it serves only the build it was made with.

#include <QString>
#include <QUrl>
#include <QWidget>

namespace tarvelo {

inline constexpr char kWebPagesModuleName[] = "tarvelo-web-pages.so";

enum class WebPage : int { kHome, kActivities, kLogistics };

struct WebPageSetup {
  QString webHost;
  QUrl parcelTrackingUrl;  // 物流中心's outside courier-tracking page
};

// The build number the module was made with.
using WebPagesBuildEntry = long long (*)();
inline constexpr char kWebPagesBuildEntryName[] = "TarveloWebPagesBuild";
// A new page window, not yet shown.
using CreateWebPageEntry = QWidget* (*)(WebPage page, const WebPageSetup& setup);
inline constexpr char kCreateWebPageEntryName[] = "TarveloCreateWebPage";

}  // namespace tarvelo
