/*
 * Builds a window around a single framed browser: the shared page set-up makes the controls, then
 * the browser is found by its name and sent to the page's path on the web host.
 */
#include "pages/web_page_window.h"

#include <QUrl>

#include "base/web_host_address.h"
#include "pages/page_window.h"
#include "pages/web_browser_control.h"

namespace tarvelo {
namespace {

// clang-format off
inline constexpr ControlSpec kWebPageControls[] = {
    // name           kind                     parent     place and size
    {"分组框1",       ControlKind::GroupBox,   nullptr,   {8, 32, 866, 512}},
    {"超文本浏览框2", ControlKind::WebBrowser, "分组框1", {9, 12, 848, 488}},
};
// clang-format on

}  // namespace

WebPageWindow::WebPageWindow(const WebPageSpec& page, const QString& webHost, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  // Made per window because the alpha differs by page, 150 for kHomePage and 160 for
  // kActivitiesPage. It is read only during the call below.
  const PageGroupBox groupBoxes[] = {{"分组框1", page.groupAlpha}};
  SetUpPageWindow(this, page.title, kWebPageControls, groupBoxes, &WebBrowserControl);
  browser_ = CreatedControl<QWebEngineView>(this, "超文本浏览框2");
  browser_->load(QUrl(WebHostAddress(webHost, page.path)));
}

}  // namespace tarvelo
