/*
 * Scales bytes to bar steps: 250 of 1000 gives 2500, multiplying first to keep precision.
 */
#include "update/progress_display.h"

namespace tarvelo {

std::optional<int> ProgressBarPosition(qint64 total, qint64 receivedThisCall) {
  if (total <= 0) return std::nullopt;
  return static_cast<int>(receivedThisCall * kProgressBarMaximum / total);
}

}  // namespace tarvelo
