#include "pages/page_window.h"

#include <QGroupBox>
#include <QWebEngineView>

#include "pages/unblocking_web_page.h"
#include "skin/skin_engine.h"

namespace tarvelo {
namespace {

constexpr Colour kGroupTint = 0xFFFFFF;

QWidget* PageControl(const ControlSpec& spec, QWidget* parent) {
  if (spec.kind != ControlKind::WebBrowser) return nullptr;
  auto* browser = new QWebEngineView(parent);
  browser->setPage(new UnblockingWebPage(browser));
  return browser;
}

}  // namespace

void SetUpPageWindow(QWidget* window, const char* title, std::span<const ControlSpec> controls,
                     std::span<const PageGroupBox> groupBoxes) {
  window->setWindowTitle(QString::fromUtf8(title));
  window->resize(kPageWindowWidth, kPageWindowHeight);
  CreateControls(window, controls, &PageControl);
  SkinOptions options;
  options.sizable = false;
  InstallSkin(window, options);
  for (const PageGroupBox& group : groupBoxes) {
    SkinContainer(CreatedControl<QGroupBox>(window, group.name), true, kGroupTint, group.alpha);
  }
}

}  // namespace tarvelo
