/*
 * Passes a URL to the desktop's handler and returns Qt's verdict.
 */
#include "platform/url_opener.h"

#include <QDesktopServices>

namespace tarvelo {

bool DesktopUrlOpener::open(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

}  // namespace tarvelo
