/*
 * Shows price changes in a sortable list and copies them as text. showChanges fills the items with
 * the ready column texts and stores the figures beside them under kSortRole, where PriceChangeItem
 * finds them when the list sorts. Copying reads the list back from top to bottom, so the text
 * follows the order on screen.
 */
#include "history/price_changes_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

#include "base/number_text.h"
#include "skin/skin_engine.h"

namespace tarvelo {
namespace {

constexpr Colour kFrameOutlineColour = 0xFFFFFF;
constexpr int kSortRole = Qt::UserRole;

// Sorts the figure columns by their value, the others by their text; rows without a figure
// (new and gone models) come after those with one.
class PriceChangeItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;

  bool operator<(const QTreeWidgetItem& other) const override {
    // An item that is not in a list has no sort column and compares by the first one.
    const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
    const QVariant mine = data(column, kSortRole);
    const QVariant theirs = other.data(column, kSortRole);
    // Stored figures are needed because "1200" would sort before "999" as text. If neither row has
    // a figure, as in the name columns, the texts decide.
    if (mine.isValid() || theirs.isValid()) {
      if (!theirs.isValid()) return true;
      if (!mine.isValid()) return false;
      return mine.toDouble() < theirs.toDouble();
    }
    return text(column).localeAwareCompare(other.text(column)) < 0;
  }
};

}  // namespace

PriceChangesWindowControls CreatePriceChangesWindowControls(QWidget* window) {
  // The controls must exist before CreatedControl can look them up by name.
  CreateControls(window, kPriceChangesWindowControls);
  PriceChangesWindowControls controls;
  controls.分组框_摘要 = CreatedControl<QGroupBox>(window, "分组框_摘要");
  controls.透明标签_摘要 = CreatedControl<QLabel>(window, "透明标签_摘要");
  controls.分组框_列表 = CreatedControl<QGroupBox>(window, "分组框_列表");
  controls.超级列表框_变动 = CreatedControl<QTreeWidget>(window, "超级列表框_变动");
  controls.按钮_复制 = CreatedControl<QPushButton>(window, "按钮_复制");
  return controls;
}

PriceChangesWindow::PriceChangesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(QString::fromUtf8(kPriceChangesWindowTitle));
  resize(kPriceChangesWindowWidth, kPriceChangesWindowHeight);
  controls_ = CreatePriceChangesWindowControls(this);
  QTreeWidget* list = controls_.超级列表框_变动;
  SetReportColumns(list, kPriceChangeColumns, kPriceChangeColumnWidths);
  list->setSortingEnabled(true);
  list->sortByColumn(0, Qt::AscendingOrder);

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  for (QGroupBox* box : {controls_.分组框_摘要, controls_.分组框_列表}) {
    SkinContainer(box, true, kFrameOutlineColour, kPriceChangesFrameAlpha);
  }
  connect(controls_.按钮_复制, &QPushButton::clicked, this, &PriceChangesWindow::copyAsText);
}

void PriceChangesWindow::showChanges(const QString& summary,
                                     const std::vector<PriceChangeRow>& rows) {
  controls_.透明标签_摘要->setText(summary);
  QTreeWidget* list = controls_.超级列表框_变动;
  // Sorting is off while the list is filled, so that items are not reordered as they are added.
  // Turning it on again sorts once by the column and direction set in the header, so the user's
  // choice survives new rows.
  list->setSortingEnabled(false);
  list->clear();
  QList<QTreeWidgetItem*> items;
  for (const PriceChangeRow& row : rows) {
    auto* item = new PriceChangeItem(row.texts);
    // Columns 3 and 4 are the old and new price. An empty one gets no figure, since a stored zero
    // would sort it among the real prices.
    for (const int price : {3, 4}) {
      if (!row.texts.value(price).isEmpty())
        item->setData(price, kSortRole, ToNumber(row.texts[price]));
    }
    if (row.difference) item->setData(5, kSortRole, *row.difference);
    if (row.percentage) item->setData(6, kSortRole, *row.percentage);
    items << item;
  }
  // The list takes ownership of the items here, and clear deletes them at the next filling.
  list->addTopLevelItems(items);
  list->setSortingEnabled(true);
}

std::vector<QStringList> PriceChangesWindow::listedRows() const {
  std::vector<QStringList> rows;
  const QTreeWidget* list = controls_.超级列表框_变动;
  // Top-level indexes follow the current sorting, not the order in which the rows were added.
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QStringList texts;
    for (int column = 0; column < kPriceChangeColumnCount; ++column) {
      texts << list->topLevelItem(i)->text(column);
    }
    rows.push_back(texts);
  }
  return rows;
}

void PriceChangesWindow::copyAsText() {
  QGuiApplication::clipboard()->setText(PriceChangesText(listedRows()));
}

}  // namespace tarvelo
