#pragma once

#include "diy/diy_build.h"

#include <QDateTime>
#include <QString>

namespace tarvelo {

// A build the customer kept under a name, with when it was kept; its total is the one it came to
// then.
struct SavedBuild {
  QString name;
  QDateTime saved;  // UTC, to the second
  DiyBuild build;

  friend bool operator==(const SavedBuild&, const SavedBuild&) = default;
};

}  // namespace tarvelo
