#pragma once

#include <QString>

namespace tarvelo {

// A chat line longer than this is cut: laying out one paragraph costs time that grows faster
// than its length, and a few thousand characters are far more than anyone types into the box.
inline constexpr qsizetype kMaxChatLineLength = 4096;
// Follows the part of a cut line that is shown.
inline constexpr char kCutLineMark[] = "……（消息过长，以下省略）";
// The transcript keeps its newest paragraphs (a chat line takes two to four), so that a long
// session or a flood of lines holds a bounded amount of memory.
inline constexpr int kTranscriptBlockLimit = 3000;

// The chat line as the transcript shows it: whole, or its first kMaxChatLineLength characters
// followed by kCutLineMark.
QString ShownChatLine(const QString& line);

}  // namespace tarvelo
