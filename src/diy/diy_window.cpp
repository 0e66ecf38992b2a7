#include "diy/diy_window.h"

#include "base/gbk.h"
#include "base/web_host_address.h"
#include "catalogue/price_markup.h"
#include "diy/diy_list_model.h"
#include "diy/diy_pricing.h"
#include "history/price_history_badge.h"
#include "platform/control_table.h"
#include "platform/url_opener.h"
#include "skin/skin_engine.h"

#include <QColor>
#include <QPalette>

namespace tarvelo {

namespace {

// The chosen model's price plot: under the rows, left of the status text.
constexpr QPoint kPriceHistoryPlace{12, 354};

constexpr Colour kGroupOutlineColour = 0xFFFFFF;
constexpr int kGroupAlpha = 150;
constexpr char kIntroductionPath[] = "/pcdiy/pingtaijieshao.txt";
// The hint is red until a platform is chosen, then grey.
const QColor kHintColour(255, 0, 0);
const QColor kHintDoneColour(128, 128, 128);

// The rows whose brand lists are the whole table's, in the order the opening fills them.
constexpr DiyRowId kBrandListRows[] = {DiyRowId::kGraphics,    DiyRowId::kCase,
                                       DiyRowId::kPowerSupply, DiyRowId::kMonitor,
                                       DiyRowId::kSpeakers,    DiyRowId::kCooler};
// The rows whose model lists do not depend on the platform, in the order the opening fills them.
constexpr DiyRowId kFixedModelListRows[] = {DiyRowId::kMemory, DiyRowId::kHardDisk,
                                            DiyRowId::kOpticalDrive, DiyRowId::kKeyboardMouse};

// Laying out a box's text again costs a font search for its Chinese characters: a choice that
// leaves a text as it was (most warranties) does not set it again. Setting it would not signal a
// change either.
void SetChangedText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

DiyWindow::DiyWindow(PriceDbRecordSet& records, const PriceMarkups& markups, DiySetup setup,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      catalogue_(records),
      markups_(markups),
      setup_(std::move(setup)) {
  setWindowTitle(QString::fromUtf8(kDiyWindowTitle));
  setFixedSize(kDiyWindowWidth, kDiyWindowHeight);
  controls_ = CreateDiyWindowControls(this);
  controls_.透明标签15->setWordWrap(true);
  controls_.透明标签15->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(controls_.透明标签2, kHintColour);
  // The box hides the rows under it, whether it holds a picture or none.
  QLabel* picture = controls_.图片框_机箱图片;
  picture->setAlignment(Qt::AlignCenter);
  picture->setAutoFillBackground(true);
  QPalette blank = picture->palette();
  blank.setColor(QPalette::Window, Qt::white);
  picture->setPalette(blank);
  if (setup_.history != nullptr) {
    priceHistory_ = new PriceHistoryBadge(*setup_.history, markups_, controls_.分组框1);
    priceHistory_->move(kPriceHistoryPlace);
  }
  // The lists are filled whole at each choice, from the database's texts as they are.
  for (QComboBox* combo : filledCombos()) combo->setModel(new DiyListModel(combo));
  if (setup_.addControls) setup_.addControls(*this);
  connectControls();
  open();
}

QList<QComboBox*> DiyWindow::filledCombos() const {
  QList<QComboBox*> combos{controls_.组合框1};
  for (const DiyRowControls& row : controls_.rows) {
    if (row.brand) combos.append(row.brand);
    combos.append(row.model);
  }
  return combos;
}

void DiyWindow::connectControls() {
  connect(controls_.组合框1, &QComboBox::activated, this, [this] { choosePlatform(); });
  for (const DiyRow& row : kDiyRows) {
    DiyRowControls& controls = rowControls(row.id);
    if (controls.brand) {
      connect(controls.brand, &QComboBox::activated, this, [this, &row] { chooseBrand(row.id); });
    }
    connect(controls.model, &QComboBox::activated, this, [this, &row] { chooseModel(row.id); });
    for (QLineEdit* edit : {controls.unitPrice, controls.quantity}) {
      connect(edit, &QLineEdit::textChanged, this, [this, &row] { updateSubtotal(row.id); });
    }
    connect(controls.subtotal, &QLineEdit::textChanged, this, [this] { updateTotal(); });
    if (controls.preview) {
      connect(controls.preview, &QPushButton::clicked, this, [this, &row] { showPreview(row.id); });
    }
  }
  connect(controls_.按钮_取消预览, &QPushButton::clicked, this, [this] { closePreview(); });
  connect(&preview_, &BackgroundFetch::finished, this, &DiyWindow::showPreviewAnswer);
  controls_.图片框_机箱图片->installEventFilter(this);
  connect(controls_.按钮_保存配置, &QPushButton::clicked, this, [this] { saveBuildList(); });
  connect(controls_.超级链接框5, &HyperlinkBox::clicked, this, [this] {
    if (setup_.urlOpener) setup_.urlOpener->open(setup_.shopUrl);
  });
}

void DiyWindow::open() {
  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  SkinContainer(controls_.分组框1, true, kGroupOutlineColour, kGroupAlpha);
  SkinContainer(controls_.分组框2, true, kGroupOutlineColour, kGroupAlpha);

  fillUnselected(controls_.组合框1, catalogue_.platforms());
  for (const DiyRowId id : kBrandListRows) {
    fillUnselected(rowControls(id).brand, catalogue_.brands(DiyRowOf(id)));
  }
  for (const DiyRowId id : kFixedModelListRows) {
    fillUnselected(rowControls(id).model, catalogue_.allModels(DiyRowOf(id)));
  }
  showIntroduction();
}

void DiyWindow::showIntroduction() {
  // The window opens at once; the introduction fills in when it arrives, and stays out when the
  // host fails.
  connect(&introduction_, &BackgroundFetch::finished, this, [this](const HttpGetResult& result) {
    if (result.ok()) controls_.透明标签15->setText(DecodeGbk(result.body));
  });
  introduction_.get(WebHostAddress(setup_.webHost, kIntroductionPath));
}

void DiyWindow::choosePlatform() {
  const QString platform = controls_.组合框1->currentText();
  fillUnselected(rowControls(DiyRowId::kMainboard).brand, catalogue_.mainboardBrands(platform));
  fillUnselected(rowControls(DiyRowId::kCpu).model, catalogue_.cpuModels(platform));

  for (const DiyRowId id :
       {DiyRowId::kGraphics, DiyRowId::kCase, DiyRowId::kPowerSupply, DiyRowId::kSpeakers,
        DiyRowId::kMonitor, DiyRowId::kCooler, DiyRowId::kMainboard}) {
    selectFirst(rowControls(id).brand);
  }
  selectFirst(rowControls(DiyRowId::kCpu).model);

  chooseBrand(DiyRowId::kMainboard);
  chooseModel(DiyRowId::kCpu);
  for (const DiyRowId id : {DiyRowId::kGraphics, DiyRowId::kCase, DiyRowId::kPowerSupply,
                            DiyRowId::kSpeakers, DiyRowId::kMonitor, DiyRowId::kCooler}) {
    chooseBrand(id);
  }
  for (const DiyRowId id :
       {DiyRowId::kGraphics, DiyRowId::kCase, DiyRowId::kPowerSupply, DiyRowId::kSpeakers,
        DiyRowId::kMonitor, DiyRowId::kCooler, DiyRowId::kHardDisk, DiyRowId::kMemory,
        DiyRowId::kOpticalDrive, DiyRowId::kKeyboardMouse, DiyRowId::kMainboard}) {
    selectFirst(rowControls(id).model);
    chooseModel(id);
  }

  controls_.分组框1->update();
  for (QWidget* child : controls_.分组框1->findChildren<QWidget*>()) {
    if (child->isVisible()) child->update();
  }
  SetTextColour(controls_.透明标签2, kHintDoneColour);
}

void DiyWindow::chooseBrand(DiyRowId id) {
  const DiyRow& row = DiyRowOf(id);
  DiyRowControls& controls = rowControls(id);
  const QString brand = controls.brand->currentText();
  DiyList models = id == DiyRowId::kMainboard
                       ? catalogue_.mainboardModels(brand, controls_.组合框1->currentText())
                       : catalogue_.modelsOfBrand(row, brand);
  fillAndSelectFirst(controls.model, std::move(models));
  chooseModel(id);
}

void DiyWindow::chooseModel(DiyRowId id) {
  const DiyRow& row = DiyRowOf(id);
  DiyRowControls& controls = rowControls(id);
  const DiyComponent component =
      catalogue_.component(row, controls.brand ? controls.brand->currentText() : QString(),
                           controls.model->currentText());
  SetChangedText(controls.warranty, component.warranty);
  // Graphics cards carry no markup, yet their price is still rewritten as a number.
  const QString markup = row.markup ? markups_[*row.markup] : QString();
  SetChangedText(controls.unitPrice, MarkedUpPrice(component.price, markup));
  if (priceHistory_ != nullptr) {
    priceHistory_->showModel(ModelKey{QString::fromUtf8(row.table),
                                      controls.brand ? controls.brand->currentText() : QString(),
                                      controls.model->currentText()});
  }
  if (controls.preview) {
    controls.preview->setProperty(kPictureAddressProperty, component.pictureAddress);
  }
}

void DiyWindow::updateSubtotal(DiyRowId id) {
  DiyRowControls& controls = rowControls(id);
  SetChangedText(controls.subtotal,
                 SubtotalText(controls.unitPrice->text(), controls.quantity->text()));
}

void DiyWindow::updateTotal() {
  QStringList subtotals;
  for (const DiyRowControls& controls : controls_.rows) subtotals.append(controls.subtotal->text());
  SetChangedText(controls_.编辑框_总计, TotalText(subtotals));
}

DiyRowControls& DiyWindow::rowControls(DiyRowId row) {
  return controls_.rows[static_cast<std::size_t>(row)];
}

void DiyWindow::fillUnselected(QComboBox* combo, DiyList items) {
  // One list handed over whole: no item object per entry, one reset for the combo.
  static_cast<DiyListModel*>(combo->model())->show(std::move(items));
  // A list that gains its first item selects it by itself; the window decides instead.
  combo->setCurrentIndex(-1);
}

void DiyWindow::fillAndSelectFirst(QComboBox* combo, DiyList items) {
  fillUnselected(combo, std::move(items));
  selectFirst(combo);
}

void DiyWindow::selectFirst(QComboBox* combo) {
  // An empty list keeps no selection, and its text is empty.
  combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

}  // namespace tarvelo
