/*
 * Turns each edit of the search box into a search and fills the list with the answers that come
 * back by signal. An answer is shown only while its text still equals the box, which drops late
 * ones. The list's rows and hits_ are replaced together in the same order, because a row number
 * picks the product to open. Key presses in the box are filtered so that results can be walked,
 * opened and copied while the typing goes on.
 */
#include "search/quick_search_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

#include "catalogue/price_markup.h"
#include "search/search_query.h"
#include "search/search_status_text.h"
#include "skin/skin_engine.h"

namespace tarvelo {
namespace {

constexpr Colour kFrameOutlineColour = 0xFFFFFF;

}  // namespace

QuickSearchWindowControls CreateQuickSearchWindowControls(QWidget* window) {
  // The controls must exist before the lookups below, which find them by their names in the table.
  CreateControls(window, kQuickSearchWindowControls);
  QuickSearchWindowControls controls;
  controls.分组框_搜索 = CreatedControl<QGroupBox>(window, "分组框_搜索");
  controls.编辑框_搜索 = CreatedControl<QLineEdit>(window, "编辑框_搜索");
  controls.分组框_结果 = CreatedControl<QGroupBox>(window, "分组框_结果");
  controls.超级列表框_结果 = CreatedControl<QTreeWidget>(window, "超级列表框_结果");
  controls.透明标签_状态 = CreatedControl<QLabel>(window, "透明标签_状态");
  return controls;
}

QuickSearchWindow::QuickSearchWindow(QuickSearch& search, const PriceMarkups& markups,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), search_(search), markups_(markups) {
  setWindowTitle(QString::fromUtf8(kQuickSearchWindowTitle));
  resize(kQuickSearchWindowWidth, kQuickSearchWindowHeight);
  controls_ = CreateQuickSearchWindowControls(this);
  QTreeWidget* list = controls_.超级列表框_结果;
  SetReportColumns(list, kSearchResultColumns, kSearchResultColumnWidths);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setContextMenuPolicy(Qt::CustomContextMenu);

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  for (QGroupBox* box : {controls_.分组框_搜索, controls_.分组框_结果}) {
    SkinContainer(box, true, kFrameOutlineColour, kQuickSearchFrameAlpha);
  }

  controls_.编辑框_搜索->installEventFilter(this);
  list->installEventFilter(this);
  connect(controls_.编辑框_搜索, &QLineEdit::textChanged, this, &QuickSearchWindow::searchTyped);
  connect(list, &QTreeWidget::itemActivated, this, &QuickSearchWindow::openCurrent);
  connect(list, &QWidget::customContextMenuRequested, this, &QuickSearchWindow::showMenu);
  connect(&search_, &QuickSearch::stateChanged, this, &QuickSearchWindow::showState);
  connect(&search_, &QuickSearch::found, this, &QuickSearchWindow::showFound);
  // The search may have changed state before this window connected, and no signal would repeat
  // that.
  showState(search_.state());
}

void QuickSearchWindow::focusSearchBox() {
  controls_.编辑框_搜索->setFocus();
  controls_.编辑框_搜索->selectAll();
}

void QuickSearchWindow::searchTyped() {
  const QString text = controls_.编辑框_搜索->text();
  // A text without search terms never reaches the worker: the list is emptied here. showFound
  // leaves the status label alone for such a text, so the hint is set afterwards, and only when
  // ready, lest it hide the preparing or failed message.
  if (ParseQuickSearch(text).isEmpty()) {
    showFound(text, {}, false);
    if (search_.state() == QuickSearch::State::kReady) {
      controls_.透明标签_状态->setText(SearchEmptyTextHint());
    }
    return;
  }
  search_.search(text);
}

void QuickSearchWindow::showState(QuickSearch::State state) {
  controls_.透明标签_状态->setText(SearchStateText(state));
  // A new index answers what stands in the box.
  if (state == QuickSearch::State::kReady) searchTyped();
}

void QuickSearchWindow::showFound(const QString& text, const SearchHits& hits, bool more) {
  // An answer to a text since typed over.
  if (text != controls_.编辑框_搜索->text()) return;
  QTreeWidget* list = controls_.超级列表框_结果;
  list->clear();
  hits_ = hits;
  QList<QTreeWidgetItem*> items;
  for (const SearchHit& hit : hits_) items << new QTreeWidgetItem(SearchHitTexts(hit, markups_));
  list->addTopLevelItems(items);
  // With the first row current, Enter in the box opens it without an arrow key.
  if (!items.isEmpty()) list->setCurrentItem(items.first());
  if (!ParseQuickSearch(text).isEmpty()) {
    controls_.透明标签_状态->setText(SearchFoundText(static_cast<int>(hits_.size()), more));
  }
}

std::vector<QStringList> QuickSearchWindow::listedRows() const {
  std::vector<QStringList> rows;
  const QTreeWidget* list = controls_.超级列表框_结果;
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column) {
      // Read from the items, not rebuilt from hits_, so a copy carries the prices as displayed.
      texts << list->topLevelItem(row)->text(column);
    }
    rows.push_back(texts);
  }
  return rows;
}

void QuickSearchWindow::copySelection() {
  const QTreeWidget* list = controls_.超级列表框_结果;
  const std::vector<QStringList> rows = listedRows();
  std::vector<QStringList> chosen;
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    if (list->topLevelItem(row)->isSelected()) chosen.push_back(rows[row]);
  }
  if (chosen.empty() && list->currentIndex().isValid()) {
    chosen.push_back(rows[list->currentIndex().row()]);
  }
  if (!chosen.empty()) QGuiApplication::clipboard()->setText(SearchHitsText(chosen));
}

void QuickSearchWindow::openCurrent() {
  const QTreeWidget* list = controls_.超级列表框_结果;
  const int row = list->currentIndex().row();  // -1 without a current row
  if (row >= 0 && row < static_cast<int>(hits_.size())) emit productChosen(hits_[row]);
}

void QuickSearchWindow::moveCurrent(int step) {
  QTreeWidget* list = controls_.超级列表框_结果;
  const int count = list->topLevelItemCount();
  // With no rows the upper bound below would be -1, under the lower bound 0, which std::clamp does
  // not allow.
  if (count == 0) return;
  const int row = list->currentIndex().row();  // -1 without a current row
  // With 5 rows the current one stays within 0 to 4. Without a current row, Down gives -1 + 1 = 0
  // and Up gives -2, clamped to 0, so both land on the first row.
  list->setCurrentItem(list->topLevelItem(std::clamp(row + step, 0, count - 1)));
}

void QuickSearchWindow::showMenu(const QPoint& place) {
  QTreeWidget* list = controls_.超级列表框_结果;
  if (list->currentItem() == nullptr) return;
  QMenu menu(this);
  menu.addAction(QStringLiteral("打开"), this, &QuickSearchWindow::openCurrent);
  menu.addAction(QStringLiteral("复制"), QKeySequence::Copy, this,
                 &QuickSearchWindow::copySelection);
  // The list reports the place in its viewport's coordinates. exec runs an event loop in which new
  // results may replace the rows, so the actions look up the current row or selection when chosen.
  menu.exec(list->viewport()->mapToGlobal(place));
}

bool QuickSearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool inBox = watched == controls_.编辑框_搜索;
  if (key->matches(QKeySequence::Copy) && !(inBox && controls_.编辑框_搜索->hasSelectedText())) {
    // In the box, Ctrl+C copies its own selection, else the current result.
    copySelection();
    // Consuming the key keeps the list's built-in copy, which takes the current cell alone, from
    // replacing the clipboard text.
    return true;
  }
  if (inBox) {
    // Only the box needs these keys redirected: in the list they pass through, where the arrows
    // move the row and Enter arrives as itemActivated.
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        openCurrent();
        return true;
      case Qt::Key_Down:
        moveCurrent(1);
        return true;
      case Qt::Key_Up:
        moveCurrent(-1);
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvelo
