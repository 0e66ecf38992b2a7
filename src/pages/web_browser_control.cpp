/*
 * Makes the WebBrowser rows of a control table; for other kinds it returns nullptr, which leaves
 * the row to CreateControls' standard controls.
 */
#include "pages/web_browser_control.h"

#include <QWebEngineView>

#include "pages/unblocking_web_page.h"

namespace tarvelo {

QWidget* WebBrowserControl(const ControlSpec& spec, QWidget* parent) {
  if (spec.kind != ControlKind::WebBrowser) return nullptr;
  auto* browser = new QWebEngineView(parent);
  browser->setPage(new UnblockingWebPage(browser));
  return browser;
}

}  // namespace tarvelo
