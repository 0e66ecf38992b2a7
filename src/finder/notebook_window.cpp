/*
 * Connects the notebook finder's controls to its queries. A click on a filter box changes only its
 * group's condition; the list is refilled when filter or search runs, and search takes no account
 * of the filter conditions. Selecting a row then reads its details through the same record set,
 * which moves that set off the list's query. Each query therefore selects afresh before fillList
 * reads the rows.
 */
#include "finder/notebook_window.h"

#include "catalogue/price_db_record_set.h"
#include "catalogue/price_markup.h"
#include "finder/notebook_details.h"
#include "finder/result_list.h"
#include "finder/summary_copy.h"
#include "finder/summary_text.h"
#include "history/price_history_badge.h"
#include "skin/skin_engine.h"

namespace tarvelo {

namespace {

constexpr Colour kFrameOutlineColour = 0xFFFFFF;
// The price plot in the details, right of the price.
constexpr QPoint kPriceHistoryPlace{706, 12};

// The filter groups in the order the skin registers them.
constexpr NotebookGroup kSkinOrder[] = {kCpuGroup,      kDiskGroup,  kMemoryGroup, kSizeGroup,
                                        kGraphicsGroup, kPriceGroup, kBrandGroup};

}  // namespace

NotebookWindow::NotebookWindow(NotebookWindowSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      setup_(std::move(setup)),
      groups_{FilterGroup(kNotebookGroups[0]), FilterGroup(kNotebookGroups[1]),
              FilterGroup(kNotebookGroups[2]), FilterGroup(kNotebookGroups[3]),
              FilterGroup(kNotebookGroups[4]), FilterGroup(kNotebookGroups[5]),
              FilterGroup(kNotebookGroups[6])} {
  setWindowTitle(QString::fromUtf8(kNotebookWindowTitle));
  resize(kNotebookWindowWidth, kNotebookWindowHeight);
  // The picture box, the price plot, the skin and the connections below use these pointers, so the
  // controls have to exist first.
  controls_ = CreateNotebookWindowControls(this);
  picture_ = new ProductPictureBox(controls_.图片框1, setup_.fetchPicture);
  // Without a history priceHistory_ stays null, which showDetails checks.
  if (setup_.history != nullptr) {
    priceHistory_ = new PriceHistoryBadge(*setup_.history, setup_.markups, controls_.分组框12);
    priceHistory_->move(kPriceHistoryPlace);
  }

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  for (QGroupBox* box : {controls_.分组框13, controls_.分组框4, controls_.分组框3,
                         controls_.分组框1, controls_.分组框12}) {
    SkinContainer(box, true, kFrameOutlineColour, kNotebookFrameAlpha);
  }
  for (const NotebookGroup group : kSkinOrder) {
    SkinContainer(controls_.groups[group].groupBox, true, kFrameOutlineColour, kNotebookFrameAlpha);
  }

  for (std::size_t group = 0; group < kNotebookGroupCount; ++group) {
    const FilterGroupControls& controls = controls_.groups[group];
    // The click handlers keep a reference to this element; groups_ is a fixed array in the window,
    // so the element does not move.
    ConnectFilterGroup(groups_[group], controls);
    // Each entry of kNotebookGroups names a toggle button, so the pointer is used without a null
    // check.
    connect(controls.toggleButton, &QPushButton::clicked, this,
            [this, group] { showGroup(static_cast<NotebookGroup>(group)); });
  }
  connect(controls_.按钮2, &QPushButton::clicked, this, &NotebookWindow::filter);
  connect(controls_.按钮1, &QPushButton::clicked, this, &NotebookWindow::search);
  // The selection signal covers keyboard moves as well as clicks. Setting another model on the
  // view would give it a new selection model and leave this connection behind.
  connect(controls_.超级列表框1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &NotebookWindow::showDetails);
  connect(controls_.超级列表框1, &QTreeView::doubleClicked, this, &NotebookWindow::copySummary);
  if (setup_.settings != nullptr)
    RememberResultListOrder(controls_.超级列表框1, *setup_.settings, kNotebookOrderKeys);
}

// The group boxes overlap, so one is visible at a time. Hiding a group does not reset it: its
// condition still counts in filter.
void NotebookWindow::showGroup(NotebookGroup shown) {
  for (std::size_t group = 0; group < kNotebookGroupCount; ++group) {
    controls_.groups[group].groupBox->setVisible(group == shown);
  }
}

void NotebookWindow::filter() {
  std::array<QString, kNotebookGroupCount> conditions;
  for (std::size_t group = 0; group < kNotebookGroupCount; ++group) {
    // With 联想 and 4G chosen, two conditions are equalities and the other five remain <> '' tests.
    // An untouched group thus still leaves out rows whose column is empty.
    conditions[group] = groups_[group].condition();
  }
  setup_.records.SelectSql(ListedColumnsQuery(listReading(), NotebookFilterStatement(conditions)));
  fillList();
}

void NotebookWindow::search() {
  const QString text = controls_.编辑框1->text();
  // An empty text would become %%, which matches any model, so the list is left as it is.
  if (text.isEmpty()) return;
  setup_.records.SelectSql(ListedColumnsSelect(listReading(), kNotebookTable,
                                               QString::fromUtf8(kNotebookSearchCondition)),
                           NotebookSearchValues(text));
  fillList();
}

ResultRowReading NotebookWindow::listReading() const {
  // This order fixes the indexes used on a result row: 0 is the brand, 1 the model and 2 the
  // price.
  return {{"品牌", "型号", "价格"}, 1, setup_.markups[MarkupCategory::kNotebook]};
}

void NotebookWindow::fillList() {
  FillResultList(controls_.超级列表框1, ReadResultRows(setup_.records, listReading()));
}

void NotebookWindow::showDetails() {
  const std::optional<ResultRow> row = SelectedResultRow(controls_.超级列表框1);
  // A cleared selection also raises the signal; with no row, the pane keeps the last product.
  if (!row) return;
  const std::optional<NotebookDetails> details = ReadNotebookDetails(setup_.records, (*row)[1]);
  // Returning before the first change keeps texts, picture and price plot on the same product.
  if (!details) return;
  setDetailTexts(NotebookDetailTextsFor(*row, *details));
  picture_->show(details->pictureAddress);
  if (priceHistory_ != nullptr) {
    priceHistory_->showModel(ModelKey{QString::fromUtf8(kNotebookTable), (*row)[0], (*row)[1]});
  }
}

void NotebookWindow::setDetailTexts(const NotebookDetailTexts& texts) {
  controls_.透明标签_型号->setText(texts.型号);
  controls_.透明标签_价格->setText(texts.价格);
  controls_.透明标签_处理器->setText(texts.处理器);
  controls_.透明标签_硬盘容量->setText(texts.硬盘容量);
  controls_.透明标签_显卡芯片->setText(texts.显卡芯片);
  controls_.透明标签_屏幕尺寸->setText(texts.屏幕尺寸);
  controls_.透明标签_显存容量->setText(texts.显存容量);
  controls_.透明标签_电脑重量->setText(texts.电脑重量);
}

void NotebookWindow::copySummary() {
  if (const std::optional<ResultRow> row = SelectedResultRow(controls_.超级列表框1)) {
    CopySummary(NotebookSummary(*row), kNotebookCopiedText, setup_.boxes);
  }
}

}  // namespace tarvelo
