#pragma once

#include <QString>

#include <vector>

#include "catalogue/price_db_result.h"

namespace tarvelo {

// One of the configurator's lists: the non-empty texts of a result's one column, in row order,
// either all of them or each text once where it first appears. A text is made only when asked
// for: a choice lists thousands of models and shows one.
class DiyList {
 public:
  enum class Rule { kAllValues, kDistinctValues };

  DiyList() = default;
  DiyList(PriceDbResult result, Rule rule);

  qsizetype size() const { return static_cast<qsizetype>(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  QString text(qsizetype index) const;

 private:
  PriceDbResult result_;
  std::vector<qsizetype> rows_;  // the result's rows that are listed
};

}  // namespace tarvelo
