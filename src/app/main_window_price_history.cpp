// The main window's side of the price history: recording what the check opens, and telling a
// new version's changes beside the status line, in the tray and in "价格变动".
#include "app/main_window.h"
#include "catalogue/price_db_location.h"
#include "history/price_alerts.h"
#include "history/price_change_rows.h"
#include "history/price_changes_window.h"
#include "history/price_history_file.h"
#include "platform/tray_icon.h"

#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace tarvelo {

namespace {
// Beside the status line, where the download bar stood; clear of the contact picture.
constexpr QRect kPriceChangeLabelPlace{452, 113, 208, 24};
const QKeySequence kPriceChangesShortcut(Qt::CTRL | Qt::Key_J);
}  // namespace

void MainWindow::setUpPriceHistory() {
  history_ = new PriceHistory(PriceHistoryPath(), this);
  connect(priceDb_.get(), &PriceDbCheck::finished, this, &MainWindow::recordPriceHistory);
  connect(history_, &PriceHistory::changed, this, &MainWindow::tellPriceChanges);

  // From every window of the program, the catalogue windows included.
  auto* shortcut = new QShortcut(kPriceChangesShortcut, this);
  shortcut->setContext(Qt::ApplicationShortcut);
  connect(shortcut, &QShortcut::activated, this, &MainWindow::openPriceChanges);
  auto* trayMenu = new QMenu(this);
  trayMenu->addAction(QString::fromUtf8(kPriceChangesWindowTitle), this,
                      &MainWindow::openPriceChanges);
  tray_->setContextMenu(trayMenu);
}

void MainWindow::recordPriceHistory() {
  if (!priceDb_->connection().isOpen() || priceDb_->PriceDbVersion().isEmpty()) return;
  history_->recordOpened(PriceDbPath(), priceDb_->PriceDbVersion());
}

void MainWindow::tellPriceChanges(const PriceHistoryUpdate& update) {
  lastPriceChanges_ = update;
  // Checked here, with the markups of this login, as the windows show the prices.
  const std::vector<PriceAlert> met =
      history_->database() != nullptr
          ? CheckPriceAlerts(history_->database(), update.versionId, update.version, priceMarkups_)
          : std::vector<PriceAlert>{};
  metPriceAlerts_.clear();
  for (const PriceAlert& alert : met) metPriceAlerts_.push_back(alert.key);
  const PriceChangeCounts counts = CountPriceChanges(update.changes);
  const QString notice = PriceChangeNotice(counts);
  if (priceChangeLabel_ == nullptr) {
    // Made only now, so that the bar is as it always was until a new version brings changes.
    priceChangeLabel_ =
        addBarLink("透明标签_价格变动", kPriceChangeLabelPlace, &MainWindow::openPriceChanges);
  }
  const QString barText = PriceChangeBarText(counts, static_cast<int>(met.size()));
  priceChangeLabel_->setText(QStringLiteral("<u>%1</u>").arg(barText.toHtmlEscaped()));
  priceChangeLabel_->setToolTip(notice);
  priceChangeLabel_->show();
  const QString trayNotice = met.empty() ? notice : notice + '\n' + PriceAlertNotice(met);
  if (tray_->isShown()) {
    tray_->showMessage(QString::fromUtf8(kPriceChangesWindowTitle), trayNotice);
  } else {
    pendingTrayNotice_ = trayNotice;
  }
  if (priceChangesWindow_ != nullptr) openPriceChanges();
}

void MainWindow::openPriceChanges() {
  auto* window = static_cast<PriceChangesWindow*>(priceChangesWindow_.data());
  if (window == nullptr) {
    window = new PriceChangesWindow(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    priceChangesWindow_ = window;
  }
  if (lastPriceChanges_) {
    const PriceHistoryUpdate& update = *lastPriceChanges_;
    const QString summary = QStringLiteral("数据库版本 %1 → %2　%3")
                                .arg(update.previousVersion, update.version,
                                     PriceChangeNotice(CountPriceChanges(update.changes)));
    window->showChanges(summary, PriceChangeRows(update.changes, priceMarkups_, metPriceAlerts_));
  } else {
    window->showChanges(QStringLiteral("暂无价格变动"), {});
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace tarvelo
