#pragma once

namespace tarvelo {

// The pause after a sent message, shared by every chat window of the program. The tick counter
// lives as long as the program and is not reset when a cooldown ends, so the first cooldown after
// start lasts four ticks of the one-second timer and every later one three.
struct SendCooldown {
  bool active = false;
  int ticks = 0;

  // One tick of the cooldown timer; true when the cooldown ended with it.
  bool tick();
};

SendCooldown& ProgramSendCooldown();

}  // namespace tarvelo
