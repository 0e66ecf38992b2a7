#pragma once

#include <QWidget>

#include <array>

#include "finder/filter_group.h"
#include "finder/notebook_details.h"
#include "finder/notebook_window_layout.h"
#include "finder/product_picture.h"
#include "finder/result_rows.h"

namespace tarvelo {

class MessagePresenter;
class PriceDbRecordSet;
class PriceHistory;
class PriceHistoryBadge;
class Settings;
struct PriceMarkups;

// What NotebookWindow works with; everything referenced must outlive the window.
struct NotebookWindowSetup {
  PriceDbRecordSet& records;    // shared with every catalogue window
  const PriceMarkups& markups;  // the notebook markup is read at each query
  MessagePresenter& boxes;
  PictureFetch fetchPicture = FetchPictureOverHttp;
  PriceHistory* history = nullptr;  // the price plot and alert in the details, when given
  Settings* settings = nullptr;     // where the list's last order is remembered, when given
};

// The notebook finder: seven exclusive check-box filters or a model search fill a three-column
// list; a selected row shows its details and picture, a double click copies a summary.
class NotebookWindow : public QWidget {
  Q_OBJECT

 public:
  explicit NotebookWindow(NotebookWindowSetup setup, QWidget* parent = nullptr);

  // The handlers of the window's buttons and list, as a click runs them.
  void showGroup(NotebookGroup group);
  void filter();
  void search();
  void showDetails();
  void copySummary();
  // Lists the product alone and shows its details, as a click on it would; false when the
  // table does not hold it. An empty brand finds it by model alone.
  bool showProduct(const QString& brand, const QString& model);

  const FilterGroup& group(NotebookGroup group) const { return groups_[group]; }

 private:
  // The list's columns, and the markup as it stands now: each query reads it afresh.
  ResultRowReading listReading() const;
  void fillList();
  void setDetailTexts(const NotebookDetailTexts& texts);

  NotebookWindowSetup setup_;
  NotebookWindowControls controls_;
  ProductPictureBox* picture_ = nullptr;       // child of the picture box
  PriceHistoryBadge* priceHistory_ = nullptr;  // in the details, beside the price
  std::array<FilterGroup, kNotebookGroupCount> groups_;
};

}  // namespace tarvelo
