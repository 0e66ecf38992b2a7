/*
 * Shows a panel of freight and courier choices, and replaces it with a web page once a button is
 * clicked. The constructor creates the controls, keeps the browser and the panel for later, and
 * wires both buttons to showPage.
 */
#include "pages/logistics_window.h"

#include <QLabel>
#include <QPushButton>

#include "base/web_host_address.h"
#include "pages/logistics_window_layout.h"
#include "pages/page_pictures.h"
#include "pages/page_window.h"
#include "pages/web_browser_control.h"

namespace tarvelo {

LogisticsWindow::LogisticsWindow(LogisticsSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window), setup_(std::move(setup)) {
  const PageGroupBox groupBoxes[] = {{"分组框1", kLogisticsGroupAlpha},
                                     {"分组框15", kLogisticsGroupAlpha}};
  // Has to run before the lookups below. The last argument brings in WebBrowserControl, since this
  // window also holds a web view.
  SetUpPageWindow(this, kLogisticsWindowTitle, kLogisticsWindowControls, groupBoxes,
                  &WebBrowserControl);
  browser_ = CreatedControl<QWebEngineView>(this, "超文本浏览框1");
  panel_ = CreatedControl<QGroupBox>(this, "分组框15");
  CreatedControl<QLabel>(this, "图片框3")->setPixmap(PagePicturePixmap(PagePicture::kFreight));
  CreatedControl<QLabel>(this, "图片框28")->setPixmap(PagePicturePixmap(PagePicture::kCourier));
  for (const char* text : {"标签1", "标签3"}) CreatedControl<QLabel>(this, text)->setWordWrap(true);

  // The address is put together at the click from the stored setup; the parcel page's URL comes
  // ready made.
  connect(CreatedControl<QPushButton>(this, "按钮3"), &QPushButton::clicked, this,
          [this] { showPage(QUrl(WebHostAddress(setup_.webHost, kFreightPagePath))); });
  connect(CreatedControl<QPushButton>(this, "按钮5"), &QPushButton::clicked, this,
          [this] { showPage(setup_.parcelTrackingUrl); });
}

void LogisticsWindow::showPage(const QUrl& page) {
  // No method here shows the panel again, so the first click hides it for good and a later
  // showPage call only loads.
  panel_->hide();
  browser_->load(page);
}

}  // namespace tarvelo
