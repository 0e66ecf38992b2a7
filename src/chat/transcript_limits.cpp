#include "chat/transcript_limits.h"

namespace tarvelo {

QString ShownChatLine(const QString& line) {
  if (line.size() <= kMaxChatLineLength) return line;
  qsizetype kept = kMaxChatLineLength;
  // A character outside the basic plane is two code units: keep both or neither.
  if (line.at(kept - 1).isHighSurrogate()) --kept;
  return line.first(kept) + QString::fromUtf8(kCutLineMark);
}

}  // namespace tarvelo
