#pragma once

#include "diy/diy_rows.h"

#include <QString>

#include <array>

namespace tarvelo {

// One row's choice as the configurator shows it.
struct DiyBuildRow {
  QString brand;  // empty for rows chosen by model alone
  QString model;  // empty when the row has nothing chosen
  QString quantity;

  friend bool operator==(const DiyBuildRow&, const DiyBuildRow&) = default;
};

// The configurator's choices: the platform and every row, and the total they came to.
struct DiyBuild {
  QString platform;
  std::array<DiyBuildRow, kDiyRowCount> rows;  // in kDiyRows order
  QString total;

  friend bool operator==(const DiyBuild&, const DiyBuild&) = default;
};

}  // namespace tarvelo
