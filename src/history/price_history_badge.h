#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

#include "catalogue/price_markup.h"
#include "history/priced_rows.h"

namespace tarvelo {

class PriceHistory;
class PriceSparkline;

// Where a customer looks at one product: the price plot over the kept versions, the change since
// the version before, and "降价提醒" to set a target price. Hidden while the history holds no
// price of the model, so a window without history looks as it always did.
class PriceHistoryBadge : public QWidget {
  Q_OBJECT

 public:
  // `history` and `markups` must outlive the badge.
  PriceHistoryBadge(PriceHistory& history, const PriceMarkups& markups, QWidget* parent);

  // Shows the model's history; nothing hides the badge.
  void showModel(const std::optional<ModelKey>& key);
  // "降价提醒": asks for the target price of the model shown.
  void askAlert();

  const PriceSparkline& sparkline() const { return *sparkline_; }
  QString changeText() const { return change_->text(); }

 private:
  PriceHistory& history_;
  const PriceMarkups& markups_;
  std::optional<ModelKey> key_;
  QString shownPrice_;
  PriceSparkline* sparkline_ = nullptr;
  QLabel* change_ = nullptr;
  QLabel* alert_ = nullptr;
};

// The change since the version before, as the badge says it: "较上版 -50", "较上版 持平", or
// "首次记录" for a single price.
QString PriceChangeSincePrevious(const std::vector<double>& prices);

}  // namespace tarvelo
