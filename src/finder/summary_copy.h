#pragma once

#include <QString>

namespace tarvelo {

class MessagePresenter;

// Puts `summary` on the clipboard as text, then confirms it in a box of the program with the
// information icon: `confirmation` followed by the summary.
void CopySummary(const QString& summary, const char* confirmation, MessagePresenter& boxes);

}  // namespace tarvelo
