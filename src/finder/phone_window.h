#pragma once

#include <QWidget>

#include <array>

#include "finder/filter_group.h"
#include "finder/phone_window_layout.h"
#include "finder/product_picture.h"

namespace tarvelo {

class MessagePresenter;
class PriceDbRecordSet;
class PriceHistory;
class PriceHistoryBadge;
class Settings;

// What PhoneWindow works with; everything referenced must outlive the window.
struct PhoneWindowSetup {
  PriceDbRecordSet& records;  // shared with every catalogue window
  MessagePresenter& boxes;
  PictureFetch fetchPicture = FetchPictureOverHttp;
  PriceHistory* history = nullptr;  // the price plot and alert in the details, when given
  Settings* settings = nullptr;     // where the list's last order is remembered, when given
};

// The phone finder: brand, price-class and system filters fill a three-column list, prices as
// stored; a selected phone shows its description and picture, a double click copies a summary.
class PhoneWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PhoneWindow(PhoneWindowSetup setup, QWidget* parent = nullptr);

  // The handlers of the window's button and list, as a click runs them.
  void filter();
  void showDetails();
  void copySummary();
  // Lists the product alone and shows its details, as a click on it would; false when the
  // table does not hold it. An empty brand finds it by model alone.
  bool showProduct(const QString& brand, const QString& model);

  const FilterGroup& group(PhoneGroup group) const { return groups_[group]; }

 private:
  PhoneWindowSetup setup_;
  PhoneWindowControls controls_;
  ProductPictureBox* picture_ = nullptr;       // child of the picture box
  PriceHistoryBadge* priceHistory_ = nullptr;  // in the details, under the picture
  std::array<FilterGroup, kPhoneGroupCount> groups_;
};

}  // namespace tarvelo
