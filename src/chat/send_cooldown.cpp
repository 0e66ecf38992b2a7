/*
 * Counts timer ticks towards the end of a shared cooldown.
 */
#include "chat/send_cooldown.h"

namespace tarvelo {

namespace {
constexpr int kTicksToEnd = 3;
}  // namespace

bool SendCooldown::tick() {
  const bool ends = ticks >= kTicksToEnd;
  if (ends) {
    active = false;
    ticks = 0;
  }
  // Runs on the ending tick too, leaving 1 behind.
  ++ticks;
  return ends;
}

SendCooldown& ProgramSendCooldown() {
  static SendCooldown cooldown;
  return cooldown;
}

}  // namespace tarvelo
