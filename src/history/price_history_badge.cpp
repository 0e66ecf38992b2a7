/*
 * Turns a model's recorded prices into the badge's plot and texts, and lets the user set an alert
 * on that model. showModel stores the key and the latest shown price, which askAlert later uses
 * for its prompt and its default. Prices pass through the markups before they are compared or
 * plotted, so the plot, the change and the prompt all speak of the price on display.
 */
#include "history/price_history_badge.h"

#include "base/number_text.h"
#include "dialogs/input_dialog.h"
#include "history/catalogue_tables.h"
#include "history/price_alerts.h"
#include "history/price_history.h"
#include "history/price_series.h"
#include "history/price_sparkline.h"

namespace tarvelo {
namespace {

// The badge's look: the plot on the left, two short lines of text on its right.
constexpr QRect kSparklinePlace{0, 0, 64, 30};
constexpr QRect kChangePlace{68, 0, 84, 15};
constexpr QRect kAlertPlace{68, 15, 84, 15};
constexpr QSize kBadgeSize{152, 30};
constexpr int kTextPixelSize = 11;
constexpr char kAlertTitle[] = "降价提醒";

QLabel* SmallLabel(QWidget* parent, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  QFont font = label->font();
  font.setPixelSize(kTextPixelSize);
  label->setFont(font);
  return label;
}

}  // namespace

// Compares the last two entries only, so the list must run oldest first: 100, 120, 90 gives 90 -
// 120 = -30, whatever came earlier. A negative number brings its own sign; a rise needs the plus
// added.
QString PriceChangeSincePrevious(const std::vector<double>& prices) {
  if (prices.size() < 2) return QStringLiteral("首次记录");
  const double change = prices.back() - prices[prices.size() - 2];
  if (IsZeroNumber(change)) return QStringLiteral("较上版 持平");
  return QStringLiteral("较上版 %1%2").arg(change > 0 ? "+" : "", NumberToText(change));
}

PriceHistoryBadge::PriceHistoryBadge(PriceHistory& history, const PriceMarkups& markups,
                                     QWidget* parent)
    : QWidget(parent), history_(history), markups_(markups) {
  setObjectName(QStringLiteral("价格走势"));
  resize(kBadgeSize);
  sparkline_ = new PriceSparkline(this);
  sparkline_->setGeometry(kSparklinePlace);
  change_ = SmallLabel(this, kChangePlace);
  alert_ = SmallLabel(this, kAlertPlace);
  // The text has to be a link for linkActivated to fire; askAlert ignores the link's target.
  alert_->setText(QStringLiteral("<a href=\"alert\">%1</a>").arg(QString::fromUtf8(kAlertTitle)));
  alert_->setCursor(Qt::PointingHandCursor);
  connect(alert_, &QLabel::linkActivated, this, &PriceHistoryBadge::askAlert);
  hide();
}

void PriceHistoryBadge::showModel(const std::optional<ModelKey>& key) {
  key_ = key;
  std::vector<double> prices;
  if (key && history_.database() != nullptr) {
    for (const PricePoint& point : ReadPriceSeries(history_.database(), *key)) {
      // Overwritten on each turn. As the series is oldest first, the newest price is what remains
      // after the loop.
      shownPrice_ = ShownPrice(key->table, point.price, markups_);
      prices.push_back(ToNumber(shownPrice_));
    }
  }
  // Reached alike with no key, no history file and a model without recorded prices.
  if (prices.empty()) {
    hide();
    return;
  }
  // Must come before the next statement, which moves the prices away.
  change_->setText(PriceChangeSincePrevious(prices));
  sparkline_->setPrices(std::move(prices));
  show();
}

void PriceHistoryBadge::askAlert() {
  if (!key_ || history_.database() == nullptr) return;
  const std::optional<double> target = PriceAlertTarget(history_.database(), *key_);
  // The field starts at the target already set, or at the current shown price when there is none.
  // Its range has to include 0, the value that cancels the alert.
  const std::optional<double> chosen = AskNumber(
      this, {QString::fromUtf8(kAlertTitle),
             QStringLiteral("%1 %2\n当前价格：%3元\n价格不高于此值时提醒（元，0 为取消提醒）：")
                 .arg(key_->brand, key_->model, shownPrice_)
                 .trimmed(),
             NumberToText(target.value_or(ToNumber(shownPrice_))), NumberInput{0, 1e9, 2}});
  // No answer leaves a stored alert as it was, unlike 0, which removes it.
  if (!chosen) return;
  if (IsZeroNumber(*chosen)) {
    RemovePriceAlert(history_.database(), *key_);
  } else {
    SetPriceAlert(history_.database(), *key_, *chosen);
  }
}

}  // namespace tarvelo
