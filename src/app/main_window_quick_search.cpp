// The main window's side of the quick search: an index kept with each price database the check
// opens, "快速搜索" from the bar, the tray and Ctrl+F, and a found product opened where it lives.
#include "app/main_window.h"
#include "catalogue/price_db_location.h"
#include "diy/diy_window.h"
#include "finder/notebook_window.h"
#include "finder/phone_window.h"
#include "platform/message_box.h"
#include "platform/tray_icon.h"
#include "search/quick_search_window.h"

#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace tarvelo {

namespace {
// In the caption strip, left of the caption buttons: free of the bar's own controls.
constexpr QRect kQuickSearchLabelPlace{600, 5, 56, 20};
constexpr char kQuickSearchLabelText[] = "快速搜索";
const QKeySequence kQuickSearchShortcut(Qt::CTRL | Qt::Key_F);
constexpr char kNotListedText[] = "该产品在价格表中已找不到，请重新搜索。";
}  // namespace

void MainWindow::setUpQuickSearch() {
  quickSearch_ = new QuickSearch(this);
  connect(priceDb_.get(), &PriceDbCheck::finished, this, [this] {
    if (priceDb_->connection().isOpen()) quickSearch_->prepare(PriceDbPath());
  });

  // From every window of the program, the catalogue windows included.
  auto* shortcut = new QShortcut(kQuickSearchShortcut, this);
  shortcut->setContext(Qt::ApplicationShortcut);
  connect(shortcut, &QShortcut::activated, this, &MainWindow::openQuickSearch);

  quickSearchLabel_ =
      addBarLink("透明标签_快速搜索", kQuickSearchLabelPlace, &MainWindow::openQuickSearch);
  quickSearchLabel_->setText(
      QStringLiteral("<u>%1</u>").arg(QString::fromUtf8(kQuickSearchLabelText)));
  quickSearchLabel_->setToolTip(QStringLiteral("在全部产品中搜索品牌或型号 (Ctrl+F)"));

  if (QMenu* trayMenu = tray_->contextMenu()) {
    trayMenu->addAction(QString::fromUtf8(kQuickSearchWindowTitle), this,
                        &MainWindow::openQuickSearch);
  }
}

void MainWindow::openQuickSearch() {
  auto* window = static_cast<QuickSearchWindow*>(quickSearchWindow_.data());
  if (window == nullptr) {
    window = new QuickSearchWindow(*quickSearch_, priceMarkups_, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QuickSearchWindow::productChosen, this, &MainWindow::openFoundProduct);
    quickSearchWindow_ = window;
  }
  window->show();
  window->raise();
  window->activateWindow();
  window->focusSearchBox();
}

void MainWindow::openFoundProduct(const SearchHit& hit) {
  const SearchTable& table = *hit.table;
  const NavigationWindow item = table.target == SearchTarget::kConfigurator ? NavigationWindow::Diy
                                : table.target == SearchTarget::kNotebookFinder
                                    ? NavigationWindow::Notebook
                                    : NavigationWindow::Phone;
  navigate(NavigationIndex(item));
  QWidget* opened = openWindow(item);
  if (opened == nullptr) return;
  bool shown = false;
  if (auto* diy = qobject_cast<DiyWindow*>(opened)) {
    shown = diy->showProduct(table.diyRow, hit.brand, hit.model);
  } else if (auto* notebooks = qobject_cast<NotebookWindow*>(opened)) {
    shown = notebooks->showProduct(hit.brand, hit.model);
  } else if (auto* phones = qobject_cast<PhoneWindow*>(opened)) {
    shown = phones->showProduct(hit.brand, hit.model);
  }
  if (!shown) boxes_->show(ProgramBox(QString::fromUtf8(kNotListedText), MessageIcon::Information));
}

}  // namespace tarvelo
