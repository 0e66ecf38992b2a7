/*
 * Builds the phone finder's window and runs its three actions, all over the caller's shared record
 * set. The filter groups' conditions become a query whose rows fill the list; selecting a row then
 * runs showDetails, which looks the phone up again for its description and picture address. The
 * constructor creates the controls first, because the picture box, the price plot, the skin and
 * the connections all work on them.
 */
#include "finder/phone_window.h"

#include "catalogue/price_db_record_set.h"
#include "finder/phone_details.h"
#include "finder/result_list.h"
#include "finder/summary_copy.h"
#include "finder/summary_text.h"
#include "history/price_history.h"
#include "history/price_history_badge.h"
#include "history/price_series.h"
#include "skin/skin_engine.h"

namespace tarvelo {

namespace {
constexpr Colour kFrameOutlineColour = 0xFFFFFF;
// The price plot in the details, under the picture.
constexpr QPoint kPriceHistoryPlace{6, 120};
}  // namespace

PhoneWindow::PhoneWindow(PhoneWindowSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      setup_(std::move(setup)),
      groups_{FilterGroup(kPhoneGroups[0]), FilterGroup(kPhoneGroups[1]),
              FilterGroup(kPhoneGroups[2])} {
  setWindowTitle(QString::fromUtf8(kPhoneWindowTitle));
  resize(kPhoneWindowWidth, kPhoneWindowHeight);
  controls_ = CreatePhoneWindowControls(this);
  picture_ = new ProductPictureBox(controls_.图片框4, setup_.fetchPicture);
  // Without a history priceHistory_ stays null, and showDetails skips the plot. The empty markups
  // are static so that they outlive this constructor.
  if (setup_.history != nullptr) {
    // Phones carry no markup.
    static const PriceMarkups kNoMarkups;
    priceHistory_ = new PriceHistoryBadge(*setup_.history, kNoMarkups, controls_.分组框20);
    priceHistory_->move(kPriceHistoryPlace);
  }

  SkinOptions options;
  options.sizable = false;
  InstallSkin(this, options);
  for (QGroupBox* box : {controls_.分组框1, controls_.groups[kPhoneBrandGroup].groupBox,
                         controls_.groups[kPhonePriceGroup].groupBox,
                         controls_.groups[kPhoneSystemGroup].groupBox, controls_.分组框16}) {
    SkinContainer(box, true, kFrameOutlineColour, kPhoneFrameAlpha);
  }

  // Both arrays are in PhoneGroup order, so one index pairs a group's state with its controls.
  for (std::size_t group = 0; group < kPhoneGroupCount; ++group) {
    ConnectFilterGroup(groups_[group], controls_.groups[group]);
  }
  connect(controls_.按钮6, &QPushButton::clicked, this, &PhoneWindow::filter);
  // The selection model came with the list's model in CreatePhoneWindowControls. Giving the list
  // another model later would bring a new selection model, and this connection would no longer
  // fire.
  connect(controls_.超级列表框_手机列表->selectionModel(), &QItemSelectionModel::selectionChanged,
          this, &PhoneWindow::showDetails);
  connect(controls_.超级列表框_手机列表, &QTreeView::doubleClicked, this,
          &PhoneWindow::copySummary);
  // The order is set while the list is still empty; the model keeps it, so the first results
  // already appear in it.
  if (setup_.settings != nullptr)
    RememberResultListOrder(controls_.超级列表框_手机列表, *setup_.settings, kPhoneOrderKeys);
}

void PhoneWindow::filter() {
  // Prices as stored: phones carry no markup.
  const ResultRowReading reading{{"机型", "系统", "价格"}, 1, std::nullopt};
  // The column order in `reading` matters to showDetails, which takes entry 0 as the model and
  // entry 2 as the price. With the groups' opening conditions the condition is 品牌 <> ''  and 价格 <>
  // '' and 系统类 <> ''.
  setup_.records.SelectSql(
      ListedColumnsSelect(reading, kPhoneTable,
                          PhoneFilterCondition({groups_[kPhoneBrandGroup].condition(),
                                                groups_[kPhonePriceGroup].condition(),
                                                groups_[kPhoneSystemGroup].condition()})));
  FillResultList(controls_.超级列表框_手机列表, ReadResultRows(setup_.records, reading));
}

void PhoneWindow::showDetails() {
  const std::optional<ResultRow> row = SelectedResultRow(controls_.超级列表框_手机列表);
  // Clearing the selection also emits selectionChanged; the details shown so far then stay.
  if (!row) return;
  const PhoneDetails details = ReadPhoneDetails(setup_.records, (*row)[0]);
  controls_.透明标签30->setText(PhoneDescriptionText(details));
  // The fetch runs in the background, so the description does not wait for the picture.
  picture_->show(details.pictureAddress);
  // priceHistory_ is set only together with setup_.history, so testing it first guards the
  // dereference after it.
  if (priceHistory_ != nullptr && setup_.history->database() != nullptr) {
    // The list shows no brand: the model is found by its name and price.
    priceHistory_->showModel(FindModelByName(setup_.history->database(), QStringLiteral("手机表"),
                                             (*row)[0], (*row)[2]));
  }
}

void PhoneWindow::copySummary() {
  if (const std::optional<ResultRow> row = SelectedResultRow(controls_.超级列表框_手机列表)) {
    CopySummary(PhoneSummary(*row), kPhoneCopiedText, setup_.boxes);
  }
}

}  // namespace tarvelo
