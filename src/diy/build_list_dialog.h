#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tarvelo {

// Asks where to save the build list; nothing when the user cancels.
std::optional<QString> AskBuildListPath(QWidget* parent);

}  // namespace tarvelo
