#pragma once

#include <QtGlobal>

#include <optional>

namespace tarvelo {

// The download progress bar runs from 0 to this.
inline constexpr int kProgressBarMaximum = 10000;

// The bar's position for a download's progress; nothing (leave the bar) when no length was sent.
std::optional<int> ProgressBarPosition(qint64 total, qint64 receivedThisCall);

}  // namespace tarvelo
