#pragma once

#include <QWidget>

#include <vector>

namespace tarvelo {

// A small plot of a model's price over the kept versions: a line, the lowest price marked green,
// the highest red (the first of equal ones).
class PriceSparkline : public QWidget {
  Q_OBJECT

 public:
  explicit PriceSparkline(QWidget* parent = nullptr);

  void setPrices(std::vector<double> prices);
  const std::vector<double>& prices() const { return prices_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> prices_;
};

}  // namespace tarvelo
